// SpriteMask: a region defined by a sprite's alpha, placed by its object's transform. It draws
// nothing itself; renderers whose maskInteraction is VisibleInsideMask or VisibleOutsideMask
// are clipped by it (see Renderer). Hard masks cut at alphaCutoff; soft masks blend over a few
// texels of the mask's edge.
// Without a sprite of its own the mask follows the SpriteRenderer on the same object (its
// current sprite and flips), so decals stay inside an item even when its picture changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace qb {

class SpriteMask : public Component {
    QB_COMPONENT(SpriteMask)
  public:
    SpriteMask() = default;
    explicit SpriteMask(SpritePtr maskSprite) : sprite(std::move(maskSprite)) {}

    SpritePtr sprite;          // nullptr: the sprite of this object's SpriteRenderer
    float alphaCutoff = 0.5f;  // hard edge: texels with alpha >= cutoff are inside
    bool softEdge = false;
    float softness = 1.5f;  // soft edge width in mask texels

    // The sprite that shapes the mask now, or nullptr.
    const Sprite* EffectiveSprite() const;
    // The map from world positions to the mask texture's coordinates for this frame's drawing
    // position; false without a sprite or with a degenerate transform.
    bool WorldToMaskUv(Affine2& out) const;
    // Whether a world point is inside the mask (alpha at or above the cutoff).
    bool Contains(Vec2 world) const;
};

}  // namespace qb
