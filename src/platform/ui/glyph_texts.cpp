/*
 * Backs both Register overloads and All() with one function-local list, built at first use, so
 * registering during another file's static initialisation works; duplicates are found by comparing
 * whole strings.
 */
#include "platform/ui/glyph_texts.h"

#include <algorithm>

namespace qb::GlyphTexts {
namespace {

std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
}

}  // namespace

void Register(std::string_view utf8) {
    std::vector<std::string>& texts = Texts();
    if (std::find(texts.begin(), texts.end(), utf8) == texts.end()) texts.emplace_back(utf8);
}

void Register(std::u8string_view utf8) {
    Register(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

const std::vector<std::string>& All() {
    return Texts();
}

}  // namespace qb::GlyphTexts
