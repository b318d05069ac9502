#include "platform/storage/safe_file_name.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace qb {
namespace {
constexpr char kReplacement = '_';

bool IsForbiddenAscii(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    constexpr std::string_view kForbidden = "/\\<>:\"|?*";
    return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

// Length of the well-formed UTF-8 sequence starting at text[i], with its code point; 0 when it
// is malformed (overlong forms, surrogates and code points past U+10FFFF are malformed).
size_t DecodeUtf8(std::string_view text, size_t i, unsigned& codePoint) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    unsigned minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    else
        return 0;
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

// C1 controls and the Unicode line and paragraph separators behave like control characters.
bool IsControlCodePoint(unsigned codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

bool IsReservedDeviceName(std::string_view name) {
    // The device name counts with or without an extension ("nul.txt" is reserved too).
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static constexpr std::array<std::string_view, 4> kPlain{"CON", "PRN", "AUX", "NUL"};
    if (std::find(kPlain.begin(), kPlain.end(), stem) != kPlain.end()) return true;
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

// Cuts to at most `limit` bytes without splitting a multi-byte character.
void TruncateUtf8(std::string& text, size_t limit) {
    if (text.size() <= limit) return;
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
}

void TrimDotsAndSpaces(std::string& text) {
    const auto isTrimmed = [](char c) { return c == '.' || c == ' '; };
    while (!text.empty() && isTrimmed(text.back())) text.pop_back();
    size_t start = 0;
    while (start < text.size() && isTrimmed(text[start])) ++start;
    text.erase(0, start);
}
}  // namespace

std::string SafeFileName(std::string_view typed) {
    std::string name;
    name.reserve(std::min(typed.size(), kMaxSafeFileNameBytes * 2));
    for (size_t i = 0; i < typed.size();) {
        const auto c = static_cast<unsigned char>(typed[i]);
        if (c < 0x80) {
            if (c == '.' && !name.empty() && name.back() == '.') {
                ++i;
                continue;
            }
            name.push_back(IsForbiddenAscii(c) ? kReplacement : static_cast<char>(c));
            ++i;
            continue;
        }
        unsigned codePoint = 0;
        const size_t length = DecodeUtf8(typed, i, codePoint);
        if (length == 0) {  // each malformed byte becomes one replacement
            name.push_back(kReplacement);
            ++i;
            continue;
        }
        if (IsControlCodePoint(codePoint))
            name.push_back(kReplacement);
        else
            name.append(typed.substr(i, length));
        i += length;
    }
    TrimDotsAndSpaces(name);
    TruncateUtf8(name, kMaxSafeFileNameBytes);
    TrimDotsAndSpaces(name);  // the cut may leave a trailing dot or space
    if (name.empty()) return "Untitled";
    if (IsReservedDeviceName(name)) {
        name.insert(name.begin(), kReplacement);
        TruncateUtf8(name, kMaxSafeFileNameBytes);
        TrimDotsAndSpaces(name);
    }
    return name;
}

}  // namespace qb
