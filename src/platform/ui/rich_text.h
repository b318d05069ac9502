// Rich text markup, as the game's labels and dialogues write it:
//   <color=#RRGGBB>...</color>   (also #RRGGBBAA, optionally in quotes) colours a span; spans nest
//   <sprite name="key">           an inline icon from the sprite atlas, one line high
//   a newline character           a line break
// Anything else, including a malformed or unknown tag and a stray </color>, is shown as
// written, so a player-typed "<3" or "a<b" survives. Parsing never fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace qb {

struct RichTextSpan {
    enum class Kind { Text, LineBreak, Sprite };
    Kind kind = Kind::Text;
    std::string text;            // Text: UTF-8 characters; Sprite: the sprite's name
    std::optional<Color> color;  // Text: innermost <color>; none means the default colour

    bool operator==(const RichTextSpan&) const = default;
};

// Spans in reading order; neighbouring text of one colour is merged into one span.
std::vector<RichTextSpan> ParseRichText(std::string_view markup);

}  // namespace qb
