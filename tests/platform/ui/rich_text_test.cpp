// The rich text markup of labels and dialogues: colour spans, sprites and line breaks, and
// every malformed piece shown as typed rather than swallowed.
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

using Kind = RichTextSpan::Kind;
const Color kRed = Color::FromRGBA8(0xFF, 0, 0);
// The three channels differ, so a parser that mixed up their order would fail, which kRed alone
// could miss between green and blue.
const Color kTeam = Color::FromRGBA8(0x12, 0xAB, 0xEF);

// Leaving out the colour means the text lies outside every colour span, which is not equal to any
// explicit colour.
RichTextSpan Text(std::string s, std::optional<Color> c = std::nullopt) {
    return {Kind::Text, std::move(s), c};
}
RichTextSpan Break() {
    return {Kind::LineBreak, {}, {}};
}
// A sprite span carries its name in the text field and no colour.
RichTextSpan Sprite(std::string name) {
    return {Kind::Sprite, std::move(name), {}};
}

TEST(RichText, ParsesMarkup) {
    struct Case {
        const char* markup;
        std::vector<RichTextSpan> spans;
    };
    // Colours nest: in the a to e case, closing the inner span gives "d" the outer red back, and
    // closing that leaves "e" uncoloured. Eight hex digits end in alpha, so 80 gives 0x80. Two
    // line breaks in a row have no empty text span between them.
    const Case cases[] = {
        {"", {}},
        {"plain", {Text("plain")}},
        {"Set <color=#12ABEF>Team</color>", {Text("Set "), Text("Team", kTeam)}},
        {"<color=#12abef>lower</color>", {Text("lower", kTeam)}},
        {"<color=\"#FF0000\">q</color>", {Text("q", kRed)}},
        {"<color=#FF000080>half</color>", {Text("half", Color::FromRGBA8(0xFF, 0, 0, 0x80))}},
        {"a<color=#FF0000>b<color=#12ABEF>c</color>d</color>e",
         {Text("a"), Text("b", kRed), Text("c", kTeam), Text("d", kRed), Text("e")}},
        {"<color=#FF0000>never closed", {Text("never closed", kRed)}},
        {"line one\nline two", {Text("line one"), Break(), Text("line two")}},
        {"\n\n", {Break(), Break()}},
        {"<sprite name=\"apple\"> 3 Destroyed", {Sprite("apple"), Text(" 3 Destroyed")}},
        {"<sprite name=pear>", {Sprite("pear")}},
        {"您确定要删除吗<color=#FF0000>地图</color>?",
         {Text("您确定要删除吗"), Text("地图", kRed), Text("?")}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.markup), c.spans) << c.markup;
}

TEST(RichText, MalformedMarkupIsShownAsTyped) {
    const char* literal[] = {
        "I <3 fruit",   "a<b",      "stray </color> tag", "<color=#GG0000>x", "<color=#FFF>x",
        "<color=red>x", "<sprite>", "<sprite name=\"\">", "<b>bold</b>",      "open <color=#FF0000",
    };
    for (const char* markup : literal) {
        // The parser may split literal text into several spans, so the pieces are joined and only
        // their sum must match the markup.
        std::string shown;
        for (const RichTextSpan& s : ParseRichText(markup)) {
            EXPECT_EQ(s.kind, Kind::Text) << markup;
            // This also covers "open <color=#FF0000": the colour is valid, but without its ">" it
            // must tint nothing.
            EXPECT_FALSE(s.color) << markup;
            shown += s.text;
        }
        EXPECT_EQ(shown, markup);
    }
}

}  // namespace
}  // namespace qb
