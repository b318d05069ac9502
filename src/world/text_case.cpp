/*
 * Lower-cases text one code point at a time: ToLowerText decodes at an index, maps the code point
 * through fixed ranges and encodes the result again. Decode moves the index only on success, so
 * the caller steps over a bad byte itself.
 */
#include "world/text_case.h"

#include <cstdint>

namespace qb {

namespace {
char32_t LowerCodePoint(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // Latin-1: À..Þ, not ×
    if (c >= 0x100 && c <= 0x17F) {                          // Latin Extended-A
        if (c == 0x130) return U'i';                         // İ
        // In these two runs the capitals are the odd code points: 0x139 becomes 0x13A, and 0x13A
        // stays.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c % 2 == 1) ? c + 1 : c;
        if (c == 0x178) return 0xFF;  // Ÿ
        // Elsewhere in the block the capitals are even, so 0x100 becomes 0x101. Of the four
        // exclusions only 0x138 is even; without its test it would turn into 0x139.
        if (c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) return (c % 2 == 0) ? c + 1 : c;
        return c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;  // Greek capitals
    if (c >= 0x410 && c <= 0x42F) return c + 32;                // Cyrillic А..Я
    // The offset is 80 here, not 32: 0x401 becomes 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 80;                // Cyrillic Ѐ..Џ
    return c;
}

// Decodes one code point at `i`; false for a byte sequence that is not valid UTF-8.
bool Decode(std::string_view s, size_t& i, char32_t& out) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t b0 = byte(i);
    int extra = b0 < 0x80           ? 0
                : (b0 >> 5) == 0x6  ? 1
                : (b0 >> 4) == 0xE  ? 2
                : (b0 >> 3) == 0x1E ? 3
                                    : -1;
    // The whole sequence has to fit: a lead byte at index 5 with two more to follow needs a size
    // of at least 8.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
    // The mask strips the length marker from the lead byte. For 0xC3 0x89 it leaves 3, and the
    // loop makes (3 << 6) | 9 = 0xC9.
    char32_t c = extra == 0 ? b0 : (b0 & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        uint8_t b = byte(i + static_cast<size_t>(k));
        if ((b >> 6) != 0x2) return false;
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    out = c;
    return true;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

std::string ToLowerText(std::string_view utf8) {
    std::string lower;
    lower.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        char32_t c = 0;
        if (!Decode(utf8, i, c)) {
            lower += utf8[start];  // not UTF-8: keep the byte as it is
            i = start + 1;
            continue;
        }
        Encode(LowerCodePoint(c), lower);
    }
    return lower;
}

}  // namespace qb
