// The gift box: a wrapped present in one of several wrappings (paper colour and ribbon colour),
// painted as two pictures because the lid flies off when the gift is opened: the box with the
// ribbon down its front, and the lid with the bow on top. Confetti and paper-scrap pieces in
// the same colours serve the opening effects.
#pragma once

#include <cstdint>

#include "platform/core/image.h"
#include "platform/core/math.h"

namespace qb {

inline constexpr int kGiftWrappingCount = 3;

struct GiftBoxStyle {
    Vec2 boxUnits{0.875f, 0.75f};
    // The lid picture: the band along its bottom, the bow standing above it. Nearly square, as
    // it also flies off as a (square) particle when the gift opens.
    Vec2 lidUnits{1, 0.75f};
    float lidBandUnits = 0.25f;
    int wrapping = 0;  // 0..kGiftWrappingCount-1
};

Image PaintGiftBox(uint32_t seed, const GiftBoxStyle& style = {});
Image PaintGiftLid(uint32_t seed, const GiftBoxStyle& style = {});
// A small scrap of the wrapping paper, the particle of the lid bursting off.
Image PaintGiftPaperScrap(const GiftBoxStyle& style = {});
// Where the lid sits on the box: the lid's centre relative to the box's centre, world units.
Vec2 GiftLidOffset(const GiftBoxStyle& style = {});

}  // namespace qb
