// GlyphSet decoding uses ImGui's own UTF-8 reader, so the set holds exactly what ImGui will ask
// the atlas for when it draws the same text.
#include "platform/ui/glyph_set.h"

#include <imgui_internal.h>

namespace qb {
namespace {
constexpr ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0};
constexpr ImWchar kMoreBaseRanges[] = {0x0100, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0};

bool InRanges(const ImWchar* r, unsigned codePoint) {
    for (; r[0] != 0; r += 2)
        if (codePoint >= r[0] && codePoint <= r[1]) return true;
    return false;
}
}  // namespace

bool GlyphSet::IsInBase(unsigned codePoint) {
    return InRanges(kLatinRanges, codePoint) || InRanges(kMoreBaseRanges, codePoint);
}

bool GlyphSet::AddText(std::string_view utf8) {
    bool added = false;
    const char* p = utf8.data();
    const char* end = p + utf8.size();
    while (p < end) {
        unsigned int c = 0;
        const int used = ImTextCharFromUtf8(&c, p, end);
        if (used <= 0) break;
        p += used;
        // This ImGui build stores glyphs as 16 bits; higher code points decode as invalid.
        // Control characters below the base set are never drawn.
        if (c >= kLatinRanges[0] && !IsInBase(c) && c <= IM_UNICODE_CODEPOINT_MAX &&
            c != IM_UNICODE_CODEPOINT_INVALID)
            added |= extra_.insert(static_cast<ImWchar>(c)).second;
    }
    return added;
}

bool GlyphSet::AddText(std::u8string_view utf8) {
    return AddText(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::vector<ImWchar> GlyphSet::ExtraRanges() const {
    std::vector<ImWchar> ranges;
    for (ImWchar c : extra_) {
        if (!ranges.empty() && ranges.back() + 1 == c) {
            ranges.back() = c;
        } else {
            ranges.push_back(c);
            ranges.push_back(c);
        }
    }
    ranges.push_back(0);
    return ranges;
}

const ImWchar* GlyphSet::LatinRanges() {
    return kLatinRanges;
}

const ImWchar* GlyphSet::MoreBaseRanges() {
    return kMoreBaseRanges;
}

}  // namespace qb
