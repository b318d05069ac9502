// The look of the fruit creatures: one skin picture and one bone picture per body part, the
// colours a fruit bleeds and shows inside, emote bubbles and inventory icons.
// Part pictures are exactly the asked size (32 pixels per unit, the 1-pixel outline margin
// included). The skin covers the part's shape opaquely and leaves the corners transparent; the
// bone picture has the same size and shape and shows flesh with a pale bone in it, which is what
// a deep wound lets through. Everything is a pure function of its arguments.
#pragma once

#include <cstdint>

#include "creatures/face_expression.h"
#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

// Grape is the small creature made of one single body.
enum class FruitKind { Apple, Orange, Lemon, Watermelon, Grape };

// The fruit's name in English ("Apple", ...), as picture and effect keys use it.
const char* FruitName(FruitKind fruit);

enum class BodyPartKind {
    Head,
    UpperBody,
    LowerBody,
    UpperArm,
    LowerArm,
    UpperLeg,
    LowerLeg,
    Body
};

struct CreaturePartArt {
    Image skin;
    Image bone;
};

// Skin and bone of one part, both widthPx x heightPx (at least 3 x 3); the seed varies the
// surface detail. Heads and the single body carry the calm face unless withFace is false (a
// live creature wears its face as a picture of its own, so that it can change); apple and grape
// heads carry their stem.
CreaturePartArt PaintCreaturePart(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx,
                                  uint32_t seed, bool withFace = true);

// The face alone in one expression, transparent elsewhere: the size and placement of the skin
// PaintCreaturePart paints for the same part and size, to be drawn over a faceless skin. Empty
// (all transparent) for parts that carry no face.
Image PaintCreatureFacePicture(FruitKind fruit, BodyPartKind part, int widthPx, int heightPx,
                               FaceExpression expression);

// The fruit's colours: skin and its shade, the flesh under it, the juice it bleeds (the wound
// colour) and the pale bone.
struct FruitLook {
    Color skin, skinDark, flesh, juice, bone;
};
FruitLook FruitLookOf(FruitKind fruit);

enum class EmoteKind { Happy, Sad, Angry, Surprised, Sleepy, Love, Stop };

// A small speech bubble with the emote's face or sign, shown above a head. Stop is blank.
Image PaintEmote(EmoteKind emote);

// The inventory icon of a creature: its head in the icon frame.
Image PaintCreatureIcon(FruitKind fruit);

}  // namespace qb
