// Blades and spikes: the knife, sword, spear, axe, pitchfork and throwing knife of the Melee
// page and the spike strip and bed of nails of the Prop page. Each lies with its point to the
// right (the axe's edge and the spikes point up), the grip to the left, and says where its
// pieces are, so that the item's colliders, grip and tip follow the picture.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

enum class BladeModel {
    Knife,
    Sword,
    Spear,
    Axe,
    Pitchfork,
    ThrowingKnife,
    SpikeStrip,
    BedOfNails
};

// Where a blade's pieces are, in world units around the picture's centre.
struct BladePoints {
    Vec2 size;                  // the picture's area, units
    Vec2 handleMin, handleMax;  // the grip (or the base of spikes): what holds, never pierces
    Vec2 bladeMin, bladeMax;    // the part that pierces
    Vec2 tip;                   // the point (the middle of the edge for the axe and the spikes)
    Vec2 grip;                  // where a hand holds it
    bool pointsUp = false;      // pierces along its up axis, else along its right
};

BladePoints BladePointsOf(BladeModel model);
Image PaintBlade(uint32_t seed, BladeModel model);

}  // namespace qb
