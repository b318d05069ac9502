// BitmapFont: the built-in pixel font for world-space text (bomb timers, code locks, labels).
// Glyphs are 5 x 7 pixels on a 6 x 9 pitch, drawn in the same pixel-art style as the rest of
// the game; ASCII only, lowercase letters draw as capitals and anything else as '?'. The atlas
// texture is built once, on first use.
#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qb {

class BitmapFont {
  public:
    static constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
    static constexpr int kAdvance = 6;     // pixels from one glyph to the next
    static constexpr int kLineHeight = 9;  // pixels from one baseline to the next

    static const BitmapFont& Default();

    const TexturePtr& texture() const { return texture_; }
    // The glyph's rectangle in the atlas, in pixels (origin bottom-left).
    Rect GlyphRect(char32_t c) const;

  private:
    BitmapFont();
    TexturePtr texture_;
};

}  // namespace qb
