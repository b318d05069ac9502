// GlyphSet: the characters the UI font must hold beyond the base set, collected from the
// game's own texts and from what the player types. The CJK font is large, so the atlas bakes
// only the characters met so far, never the whole CJK block. The base set (Latin with its
// extensions, Greek and Cyrillic) is always baked from the Latin font: it is small, and every
// European name a player types shows without a rebuild.
//
// Invariants: ExtraCodePoints() holds each code point of every added text that is outside the
// base set and representable by this ImGui build (16-bit ImWchar: up to U+FFFF), nothing else.
#pragma once

#include <imgui.h>

#include <set>
#include <string_view>
#include <vector>

namespace qb {

class GlyphSet {
  public:
    // Adds every character of a UTF-8 text; true when at least one was new, which means an
    // atlas built earlier lacks it and must be rebuilt.
    bool AddText(std::string_view utf8);
    bool AddText(std::u8string_view utf8);

    const std::set<ImWchar>& ExtraCodePoints() const { return extra_; }
    // ImGui's range format: zero-terminated pairs [first, last], consecutive code points
    // merged into one pair. Only {0} when there are no extra characters.
    std::vector<ImWchar> ExtraRanges() const;
    // The base set, in two parts in ImGui's range format (static storage, as ImGui keeps the
    // pointer): Latin and Latin-1 (U+0020..U+00FF), then the rest: Latin Extended-A and -B
    // (U+0100..U+024F), Greek (U+0370..U+03FF), Cyrillic and its supplement (U+0400..U+052F).
    static const ImWchar* LatinRanges();
    static const ImWchar* MoreBaseRanges();
    static bool IsInBase(unsigned codePoint);

  private:
    std::set<ImWchar> extra_;
};

}  // namespace qb
