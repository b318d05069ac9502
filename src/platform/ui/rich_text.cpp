// A single left-to-right pass. A '<' opens a tag only when the whole tag parses; otherwise the
// '<' is text and parsing continues right after it.
#include "platform/ui/rich_text.h"

#include <charconv>

namespace qb {
namespace {

// from_chars stops quietly at the first character that is no hex digit, so the end is checked too:
// "1G" would otherwise pass as 1.
std::optional<uint8_t> HexByte(std::string_view two) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    if (error != std::errc{} || end != two.data() + two.size()) return std::nullopt;
    return static_cast<uint8_t>(value);
}

// "#RRGGBB" or "#RRGGBBAA", optionally quoted.
std::optional<Color> ParseHexColor(std::string_view v) {
    // The size test comes first because a lone quote is both front and back, and size() - 2 would
    // wrap around.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    // Alpha starts opaque and is replaced only by the nine-character form: "#FF8000" gives 255,
    // 128, 0, 255.
    uint8_t channel[4] = {0, 0, 0, 255};
    for (size_t i = 0; 1 + i * 2 < v.size(); ++i) {
        auto byte = HexByte(v.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        channel[i] = *byte;
    }
    return Color::FromRGBA8(channel[0], channel[1], channel[2], channel[3]);
}

// name="key" or name=key
std::optional<std::string> ParseSpriteName(std::string_view attributes) {
    constexpr std::string_view kName = "name=";
    if (!attributes.starts_with(kName)) return std::nullopt;
    std::string_view v = attributes.substr(kName.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // A quote left inside means more than one quoted value, as in name="a" b="c", whose outer
    // quotes alone were stripped; the tag is then shown as text.
    if (v.empty() || v.find('"') != std::string_view::npos) return std::nullopt;
    return std::string(v);
}

// Holds the state of one parse. Run() moves the spans out at its end, so each text needs a fresh
// Parser.
class Parser {
  public:
    std::vector<RichTextSpan> Run(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                spans_.push_back({RichTextSpan::Kind::LineBreak, {}, {}});
                ++i;
            } else if (s[i] == '<') {
                // The nearest '>' may belong to a later tag. In "a<b <color=#FF0000>" the first
                // try sees "b <color=#FF0000" and fails; only its '<' is consumed, so the real tag
                // gets its own try.
                const size_t close = s.find('>', i);
                if (close == std::string_view::npos || !Tag(s.substr(i + 1, close - i - 1))) {
                    AddText("<");
                    ++i;
                } else {
                    i = close + 1;
                }
            } else {
                // The character at i is neither '<' nor a newline here, so the run holds at least
                // one byte and the loop always advances.
                const size_t next = s.find_first_of("<\n", i);
                const size_t end = next == std::string_view::npos ? s.size() : next;
                AddText(s.substr(i, end - i));
                i = end;
            }
        }
        return std::move(spans_);
    }

  private:
    // True when `tag` (without the angle brackets) is markup and has been applied.
    bool Tag(std::string_view tag) {
        constexpr std::string_view kColor = "color=", kSprite = "sprite ";
        if (tag == "/color") {
            if (colors_.empty()) return false;
            colors_.pop_back();
            return true;
        }
        if (tag.starts_with(kColor)) {
            auto c = ParseHexColor(tag.substr(kColor.size()));
            if (!c) return false;
            // A colour left unclosed stays on the stack and applies to the end of the markup,
            // across line breaks.
            colors_.push_back(*c);
            return true;
        }
        if (tag.starts_with(kSprite)) {
            auto name = ParseSpriteName(tag.substr(kSprite.size()));
            if (!name) return false;
            spans_.push_back({RichTextSpan::Kind::Sprite, std::move(*name), {}});
            return true;
        }
        return false;
    }

    void AddText(std::string_view text) {
        if (text.empty()) return;
        std::optional<Color> color;
        if (!colors_.empty()) color = colors_.back();
        // Rejoins text that a failed tag cut up: "a<3" arrives as "a", "<" and "3" but leaves as
        // one span. A line break or sprite in between keeps its neighbours apart.
        if (!spans_.empty() && spans_.back().kind == RichTextSpan::Kind::Text &&
            spans_.back().color == color) {
            spans_.back().text += text;
            return;
        }
        spans_.push_back({RichTextSpan::Kind::Text, std::string(text), color});
    }

    std::vector<RichTextSpan> spans_;
    std::vector<Color> colors_;
};

}  // namespace

std::vector<RichTextSpan> ParseRichText(std::string_view markup) {
    return Parser().Run(markup);
}

}  // namespace qb
