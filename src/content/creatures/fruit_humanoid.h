// The fruit humanoids: ragdolls of eleven jointed parts (head, upper and lower torso, two arms
// and two legs of two parts each) that stand, walk, pose, fall and get up by turning each part
// toward a target angle. One body plan, sized and weighted per fruit. The template's root is a
// plain container that goes away after the first frame; the parts become top-level objects held
// together by their hinge joints only.
//
// Scale: 32 pixels per unit, the apple about 2 units tall and 60 kg in all (parts of 2 to 12 kg).
// A landing out of a fall (nothing touched for a moment, a fresh creature included) knocks the
// creature out once the landing part's momentum reaches its fall strength (30 N·s: a drop of
// about two units) and hurts every part by its own momentum; a walking step or its own jump
// does not, and only a heavy, fast blow knocks it out while it stands.
#pragma once

#include <cstdint>
#include <string>

#include "content/art/creature_art.h"
#include "platform/core/game_object.h"

namespace qb {

class Scene;

struct FruitBodyPlan {
    std::string name;  // template and shown name
    FruitKind fruit = FruitKind::Apple;
    int statisticID = 0;
    float scale = 1;      // height relative to the apple
    float width = 1;      // torso width relative to the apple
    float headWidth = 1;  // head width and height relative to the apple's
    float headHeight = 1;
    float mass = 1;     // weight relative to the apple
    uint32_t seed = 1;  // surface detail of the pictures
};

FruitBodyPlan ApplePlan();
FruitBodyPlan OrangePlan();
FruitBodyPlan LemonPlan();
FruitBodyPlan WatermelonPlan();

// Builds the whole creature; the root sits at the middle of the body.
GameObject& BuildFruitHumanoid(Scene& scene, const FruitBodyPlan& plan);

// The small single-body creature.
GameObject& BuildGrape(Scene& scene);

// The creature standing upright as one picture (inventory drag preview).
Image PaintFruitHumanoidPicture(const FruitBodyPlan& plan);
Image PaintGrapePicture();

}  // namespace qb
