// A tiny 3x5 pixel font for the words painted on items (shop signs, plate weights, labels).
// Glyphs are whole pixels scaled by whole numbers, so painted text stays as crisp as the rest of
// the art. It knows digits, upper-case letters, space and a few marks; lower case is drawn as
// upper case and anything else as a blank.
#pragma once

#include <string_view>

#include "content/art/mask.h"

namespace qb {

inline constexpr int kGlyphWidth = 3;
inline constexpr int kGlyphHeight = 5;

// Pixels across `text` when drawn at `scale` with `spacing` pixels (before scaling) between
// glyphs.
int PixelTextWidth(std::string_view text, int scale = 1, int spacing = 1);
// Covers the glyph pixels of `text` with `value`, its lower-left corner at `origin`.
void FillPixelText(Mask& mask, std::string_view text, PixelPoint origin, int scale = 1,
                   int spacing = 1, float value = 1);

}  // namespace qb
