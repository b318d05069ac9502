// Shared pieces of the creature painters: the silhouette of each body part inside its picture,
// the fruit's tone ramps and the face painted on heads. Internal to the creature art files.
#pragma once

#include <cstdint>

#include "content/art/art_canvas.h"
#include "content/art/creature_art.h"
#include "content/art/mask.h"
#include "content/art/palette.h"

namespace qb {

// Where the fruit's round body sits inside a head or single-body picture: the apple and the
// grape keep the top rows for their stem.
struct FruitBodyFrame {
    Vec2 center;
    Vec2 radii;
    float stemRoom = 0;  // pixels above the body reserved for the stem
};

// A limb lies along its picture's longer side.
bool IsLimb(BodyPartKind part);
bool IsRoundPart(BodyPartKind part);  // heads and the single body

FruitBodyFrame BodyFrameOf(FruitKind fruit, BodyPartKind part, Rect area);
// The part's silhouette, without the stem or leaf a head may carry.
Mask CreaturePartShape(const ArtCanvas& canvas, FruitKind fruit, BodyPartKind part);

MaterialPalette SkinPalette(FruitKind fruit);
MaterialPalette FleshPalette(FruitKind fruit);
MaterialPalette BonePalette(FruitKind fruit);

// Stem and leaf above the body; returns their mask (already painted).
Mask PaintFruitStem(ArtCanvas& canvas, FruitKind fruit, const FruitBodyFrame& frame, uint32_t seed);
// Eyes, cheeks and mouth in the given expression, in three-quarter profile toward +x (the way
// the creature faces), kept inside the head's silhouette.
void PaintCreatureFace(ArtCanvas& canvas, const FruitBodyFrame& frame, const Mask& head,
                       FruitKind fruit, FaceExpression expression = FaceExpression::Calm);

}  // namespace qb
