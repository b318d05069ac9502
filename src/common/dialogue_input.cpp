/*
 * Decides which texts an input line may hold and counts or cuts UTF-8 by code point. Accepts
 * applies the control character, length and decimal checks to the whole candidate, not to a single
 * keystroke.
 */
#include "common/dialogue_input.h"

namespace qb {
namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts code points.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

bool HasControlCharacter(std::string_view text) {
    for (char c : text) {
        // The unsigned cast matters: where char is signed, UTF-8 bytes from 0x80 up would be
        // negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20u || byte == 0x7Fu) return true;
    }
    return false;
}

// "-?[0-9]*(\.[0-9]*)?": every state a player passes through while typing a decimal number.
bool IsDecimalInProgress(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') continue;
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        return false;
    }
    return true;
}

}  // namespace

int CountCharacters(std::string_view text) {
    int count = 0;
    for (char c : text)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

// Returns a view into `text`, so the caller's storage must outlive it. With "aéb" and count 2, the
// scan stops at 'b', byte 3, and returns "aé" whole.
std::string_view FirstCharacters(std::string_view text, int count) {
    if (count <= 0) return {};
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

bool DialogueInput::Accepts(std::string_view candidate) const {
    if (HasControlCharacter(candidate)) return false;
    if (characterLimit > 0 && CountCharacters(candidate) > characterLimit) return false;
    if (contentType == InputContentType::DecimalNumber && !IsDecimalInProgress(candidate))
        return false;
    return true;
}

}  // namespace qb
