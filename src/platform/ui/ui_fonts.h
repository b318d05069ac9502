// UiFonts: the game's UI typefaces, built into ImGui's font atlas at a given size: a Latin
// font holding the GlyphSet's base set, with the CJK font merged in for exactly the extra
// characters a GlyphSet lists (and the Latin font again for the extras the CJK font lacks).
//
// The font files are read once and kept in memory, because the atlas is rebuilt whenever the
// UI scale or the glyph set changes. A missing Latin font falls back to ImGui's built-in font;
// a missing CJK font leaves Latin only. Both are logged, never fatal.
//
// Invariant: the bytes and glyph ranges ImGui was given stay alive as long as this object, and
// this object outlives the atlas build that used them (UiContext owns both).
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/glyph_set.h"

namespace qb {

// Looked up at run time; the defaults are where Debian installs fonts-dejavu-core and
// fonts-wqy-microhei.
struct UiFontFiles {
    std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string latinBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

// Positions in ImFontAtlas::Fonts, valid until the next Build.
struct UiFontSet {
    int body = 0;   // the default font
    int title = 0;  // bold, larger: dialogue and panel titles
};

class UiFonts {
  public:
    explicit UiFonts(const UiFontFiles& files);
    // Clears `atlas` and adds the body and title fonts for text `pixelSize` tall.
    UiFontSet Build(ImFontAtlas& atlas, float pixelSize, const GlyphSet& glyphs);
    bool HasCjk() const { return !cjk_.empty(); }

  private:
    int AddFont(ImFontAtlas& atlas, std::vector<uint8_t>& latin, float pixelSize);
    std::vector<uint8_t> latin_, latinBold_, cjk_;
    std::vector<ImWchar> cjkRanges_;
};

}  // namespace qb
