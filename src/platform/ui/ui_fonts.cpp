// Font loading and atlas building. The CJK font is merged into each Latin font with only the
// GlyphSet's ranges, so its size in the atlas follows the game's texts and what was typed.
#include "platform/ui/ui_fonts.h"

#include <cstdio>
#include <fstream>

#include "platform/core/log.h"

namespace qb {
namespace {

constexpr float kTitleSizeFactor = 1.3f;

std::vector<uint8_t> ReadFontFile(const std::string& path, const char* what) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes;
    const std::streamoff size = file ? static_cast<std::streamoff>(file.tellg()) : 0;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        file.seekg(0);
        if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    }
    if (bytes.empty()) Log::Warning(std::string("[ui] ") + what + " font missing: " + path);
    return bytes;
}

ImFontConfig ConfigFor(const char* name) {
    ImFontConfig c;
    c.FontDataOwnedByAtlas = false;  // the bytes live in UiFonts and serve every rebuild
    c.PixelSnapH = true;
    std::snprintf(c.Name, sizeof(c.Name), "%s", name);
    return c;
}

}  // namespace

UiFonts::UiFonts(const UiFontFiles& files)
    : latin_(ReadFontFile(files.latin, "Latin UI")),
      latinBold_(ReadFontFile(files.latinBold, "bold UI")),
      cjk_(ReadFontFile(files.cjk, "CJK UI")) {
    if (cjk_.empty()) Log::Warning("[ui] Chinese texts will show without their characters");
}

UiFontSet UiFonts::Build(ImFontAtlas& atlas, float pixelSize, const GlyphSet& glyphs) {
    atlas.Clear();
    cjkRanges_ = glyphs.ExtraRanges();
    UiFontSet set;
    set.body = AddFont(atlas, latin_, pixelSize);
    set.title =
        AddFont(atlas, latinBold_.empty() ? latin_ : latinBold_, pixelSize * kTitleSizeFactor);
    return set;
}

int UiFonts::AddFont(ImFontAtlas& atlas, std::vector<uint8_t>& latin, float pixelSize) {
    ImFont* font = nullptr;
    if (!latin.empty()) {
        ImFontConfig c = ConfigFor("Latin");
        font = atlas.AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), pixelSize,
                                          &c, GlyphSet::LatinRanges());
    }
    if (font) {
        // Greek, Cyrillic and the Latin extensions: snapped to pixels like the rest, so
        // horizontal oversampling would only quadruple their share of the atlas.
        ImFontConfig c = ConfigFor("Latin more");
        c.MergeMode = true;
        c.OversampleH = 1;
        atlas.AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), pixelSize, &c,
                                   GlyphSet::MoreBaseRanges());
    }
    if (!font) {
        ImFontConfig c;
        c.SizePixels = pixelSize;
        atlas.AddFontDefault(&c);
    }
    const int index = atlas.Fonts.Size - 1;
    if (!cjk_.empty() && cjkRanges_.size() > 1) {
        ImFontConfig c = ConfigFor("CJK");
        c.MergeMode = true;  // into the font just added
        c.OversampleH = 1;   // CJK strokes are dense; horizontal oversampling buys little
        atlas.AddFontFromMemoryTTF(cjk_.data(), static_cast<int>(cjk_.size()), pixelSize, &c,
                                   cjkRanges_.data());
    }
    if (font && cjkRanges_.size() > 1) {
        // Extra characters the CJK font lacks (Hebrew, Arabic, symbols) come from the Latin
        // font where it has them. ImGui keeps the first glyph it finds for a code point, so
        // this only fills gaps and never replaces a CJK glyph.
        ImFontConfig c = ConfigFor("Latin extra");
        c.MergeMode = true;
        c.OversampleH = 1;
        atlas.AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), pixelSize, &c,
                                   cjkRanges_.data());
    }
    return index;
}

}  // namespace qb
