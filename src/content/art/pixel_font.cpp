// The 3x5 glyphs; see pixel_font.h. Each glyph is five rows of three cells, top row first.
#include "content/art/pixel_font.h"

#include <cctype>

namespace qb {
namespace {

// Turns text into mask coverage by looking up each character in a table of small string bitmaps
// and stamping every '#' cell as a square of scale by scale pixels. PixelTextWidth measures from
// the length of the text alone. The two agree because FillPixelText moves its pen equally far for
// characters with and without a glyph.
struct Glyph {
    char c;
    const char* rows[kGlyphHeight];
};

// Letters are stored in upper case only, because FindGlyph folds its argument before comparing.
// Each row needs exactly three characters, since FillPixelText indexes them without checking the
// length. The order of entries does not matter to the linear search.
constexpr Glyph kGlyphs[] = {
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}}, {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#.#", "#.#", "###", "###", "#.#"}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'!', {".#.", ".#.", ".#.", "...", ".#."}}, {'?', {"##.", "..#", ".#.", "...", ".#."}},
    {'-', {"...", "...", "###", "...", "..."}}, {'.', {"...", "...", "...", "...", ".#."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}},
};

// Returns a pointer into the static table, or null when the character has no entry, as with a
// space.
const Glyph* FindGlyph(char c) {
    // The inner cast is required: toupper is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == upper) return &g;
    return nullptr;
}

}  // namespace

int PixelTextWidth(std::string_view text, int scale, int spacing) {
    // Without this test an empty text would come out as minus one spacing.
    if (text.empty()) return 0;
    const int glyphs = static_cast<int>(text.size());
    // Spacing falls only between glyphs, so three glyphs at scale 2 with spacing 1 give (9 + 2) *
    // 2 = 22 pixels.
    return (glyphs * kGlyphWidth + (glyphs - 1) * spacing) * scale;
}

// Only '#' cells are written, so the other pixels keep what the mask already held. A scale of zero
// or less draws nothing.
void FillPixelText(Mask& mask, std::string_view text, PixelPoint origin, int scale, int spacing,
                   float value) {
    int penX = origin.x;
    for (char c : text) {
        if (const Glyph* glyph = FindGlyph(c)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int col = 0; col < kGlyphWidth; ++col) {
                    if (glyph->rows[row][col] != '#') continue;
                    // Rows are listed top first; mask rows count up from the bottom.
                    const int cellY = origin.y + (kGlyphHeight - 1 - row) * scale;
                    // At scale 2 with origin y 10, the top glyph row fills mask rows 18 and 19 and
                    // the bottom one rows 10 and 11.
                    for (int dy = 0; dy < scale; ++dy)
                        for (int dx = 0; dx < scale; ++dx)
                            mask.Set(penX + col * scale + dx, cellY + dy, value);
                }
            }
        }
        // This stays outside the glyph test so that unknown characters leave a blank. Text is read
        // byte by byte, so a multi-byte UTF-8 character leaves one blank per byte.
        penX += (kGlyphWidth + spacing) * scale;
    }
}

}  // namespace qb
