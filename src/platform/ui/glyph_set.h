// GlyphSet: the characters the UI font must hold beyond Latin, collected from the game's own
// texts. The CJK font is large, so the atlas bakes only the characters those texts use, never
// the whole CJK block. Latin (U+0020..U+00FF) is always baked from the Latin font.
//
// Invariants: ExtraCodePoints() holds each code point of every added text that is above
// U+00FF and representable by this ImGui build (16-bit ImWchar: up to U+FFFF), nothing else.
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
    // Zero-terminated {0x20, 0xFF, 0}; static storage, as ImGui keeps the pointer.
    static const ImWchar* LatinRanges();

  private:
    std::set<ImWchar> extra_;
};

}  // namespace qb
