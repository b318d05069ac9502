// DialogueInput: the one-line text input of the dialogue box, reduced to what decides whether a
// text may stand in it: its content type and its character limit. The drawn box and the
// headless answers both ask Accepts() before they change the text, so the text is always one
// the input would have let the player type.
#pragma once

#include <string>
#include <string_view>

namespace qb {

// What the input line accepts.
enum class InputContentType : int {
    Standard = 0,       // any single line of text
    DecimalNumber = 1,  // an optional leading '-', digits and at most one '.'
};

struct DialogueInput {
    std::string text;        // UTF-8
    int characterLimit = 0;  // characters, 0 = no limit
    InputContentType contentType = InputContentType::Standard;

    // Whether `candidate` may stand in the input under the current type and limit. Line breaks
    // and other control characters never do. A decimal input accepts what is on the way to a
    // number ("", "-", ".", "3.", "-3.5"), never "1*2", "abc", "nan", "1e5" or "1.2.3".
    bool Accepts(std::string_view candidate) const;
};

// Characters (UTF-8 code points) in `text`.
int CountCharacters(std::string_view text);
// The first `count` characters of `text`, never splitting one.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace qb
