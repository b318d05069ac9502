/*
 * Lays text out as one textured quad per non-space character, taken from the built-in font's
 * texture. Decode turns bytes into code points and Lines splits them at line breaks; measuring and
 * drawing each repeat that split from the current text, so no layout is kept between calls. Sizes
 * are worked out in font pixels and then scaled to local units by fontSize. EmitGeometry tests the
 * box from bounds for visibility before it adds quads.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/bitmap_font.h"

namespace qb {
namespace {
// Splits UTF-8 into code points; malformed bytes become U+FFFD, which draws as '?'.
std::vector<char32_t> Decode(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xC3 is 110 00011, so two bytes. A
        // stray continuation byte fits no pattern and gives 0.
        int length = b < 0x80           ? 1
                     : (b >> 5) == 0x6  ? 2
                     : (b >> 4) == 0xE  ? 3
                     : (b >> 3) == 0x1E ? 4
                                        : 0;
        // Only one byte is skipped here, so decoding can pick up again at the very next byte.
        if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For 0xC3 0xA9: 0xC3 & 0x1F = 3, then (3 <<
        // 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(c);
        i += static_cast<size_t>(length);
    }
    return out;
}

// The result has at least one line: empty text gives one empty line and "a\n" gives two. Callers
// rely on this when they compute size() - 1.
std::vector<std::vector<char32_t>> Lines(const std::string& text) {
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t c : Decode(text)) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

// The last glyph counts its own width instead of an advance: three glyphs take two advances plus
// one glyph width.
float LineWidthPixels(size_t glyphs) {
    return glyphs == 0
               ? 0.0f
               : static_cast<float>(glyphs - 1) * BitmapFont::kAdvance + BitmapFont::kGlyphWidth;
}
}  // namespace

Vec2 TextRenderer::LocalSize() const {
    auto lines = Lines(text);
    size_t widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.size());
    float pixel = fontSize / BitmapFont::kGlyphHeight;
    float height =
        static_cast<float>(lines.size() - 1) * BitmapFont::kLineHeight + BitmapFont::kGlyphHeight;
    // Empty text still has one line, so its height must be set to zero here.
    return {LineWidthPixels(widest) * pixel, text.empty() ? 0.0f : height * pixel};
}

Affine2 TextRenderer::DrawMatrix(const Affine2& world) const {
    // Mirroring both axes, as scale (-1, -1) does, gives a positive determinant: that is a half
    // turn, and it is left alone.
    if (!readableWhenMirrored || world.Determinant() >= 0) return world;
    // Undo the mirror in local x so the glyphs keep their reading direction.
    return world * Affine2{-1, 0, 0, 1, {}};
}

Bounds TextRenderer::bounds() const {
    Bounds b;
    if (text.empty()) return b;
    Vec2 size = LocalSize();
    float left = alignment == TextAlignment::Left    ? 0
                 : alignment == TextAlignment::Right ? -size.x
                                                     : -size.x / 2;
    Affine2 m = DrawMatrix(transform().LocalToWorld());
    // All four corners are needed because a rotation can make any of them the extreme one.
    for (Vec2 p : {Vec2{left, -size.y / 2}, Vec2{left + size.x, size.y / 2}, Vec2{left, size.y / 2},
                   Vec2{left + size.x, -size.y / 2}})
        b.Encapsulate(m.Apply(p));
    return b;
}

bool TextRenderer::EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) {
    if (text.empty() || !context.Visible(bounds())) return false;
    const BitmapFont& font = BitmapFont::Default();
    state.texture = font.texture().get();
    const float pixel = fontSize / BitmapFont::kGlyphHeight;
    const float texW = static_cast<float>(font.texture()->width());
    const float texH = static_cast<float>(font.texture()->height());
    Affine2 m = DrawMatrix(transform().RenderMatrix());
    auto lines = Lines(text);
    float blockHeight = (static_cast<float>(lines.size() - 1) * BitmapFont::kLineHeight +
                         BitmapFont::kGlyphHeight) *
                        pixel;
    bool any = false;
    for (size_t row = 0; row < lines.size(); ++row) {
        const auto& line = lines[row];
        float width = LineWidthPixels(line.size()) * pixel;
        float x = alignment == TextAlignment::Left    ? 0
                  : alignment == TextAlignment::Right ? -width
                                                      : -width / 2;
        // Rows step down from the top of a block centred on y = 0; a single line runs from
        // +fontSize / 2 to -fontSize / 2.
        float top = blockHeight / 2 - static_cast<float>(row) * BitmapFont::kLineHeight * pixel;
        float bottom = top - BitmapFont::kGlyphHeight * pixel;
        for (char32_t c : line) {
            if (c != ' ') {
                Rect r = font.GlyphRect(c);
                float u0 = r.x / texW, u1 = (r.x + r.width) / texW;
                float v0 = r.y / texH, v1 = (r.y + r.height) / texH;
                float x1 = x + BitmapFont::kGlyphWidth * pixel;
                uint32_t base = 0;
                SpriteVertex* v = list.Begin(state, 4, base);
                // Texture rows run bottom-up, so the top corners take v1. The corner order is the
                // sprite mesh's: TL, TR, BL, BR.
                v[0] = {m.Apply({x, top}), {u0, v1}, color, {}};
                v[1] = {m.Apply({x1, top}), {u1, v1}, color, {}};
                v[2] = {m.Apply({x, bottom}), {u0, v0}, color, {}};
                v[3] = {m.Apply({x1, bottom}), {u1, v0}, color, {}};
                context.SetMaskUv(v, 4);
                list.AddQuad(base);
                any = true;
            }
            // Spaces add no quad but still move the pen, so text made only of spaces returns
            // false.
            x += BitmapFont::kAdvance * pixel;
        }
    }
    return any;
}

}  // namespace qb
