// Labels are laid into their boxes in whole words: a name wraps at its spaces or is set
// smaller, and is never cut inside a word.
#include "platform/ui/label_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb {
namespace {

// Every character is half as wide as the text is tall.
float HalfEm(std::string_view text, float fontSize) {
    return static_cast<float>(text.size()) * fontSize * 0.5f;
}

TEST(LabelFit, WrapsAtSpacesAndShrinksOnlyWhenWordsCannotFit) {
    struct Case {
        const char* text;
        float width;
        int maxLines;
        std::vector<std::string> lines;
        float fontSize;
    };
    const Case cases[] = {
        {"Tyre", 100, 2, {"Tyre"}, 20},
        {"Wooden Crate", 100, 2, {"Wooden", "Crate"}, 20},  // 120 wide on one line
        {"Watermelon Fellow", 100, 2, {"Watermelon", "Fellow"}, 20},
        {"Fire Extinguisher", 100, 2, {"Fire", "Extinguisher"}, 16},  // 12 letters: set smaller
        {"Wooden Crate", 100, 1, {"Wooden Crate"}, 16},               // one line: smaller
        {"  Metal   Crate ", 200, 2, {"Metal Crate"}, 20},            // spaces collapse
        {"Extinguisher", 40, 2, {"Extinguisher"}, 10},  // too wide even at the floor: kept whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FittedLabel fit = FitLabel(c.text, c.width, c.maxLines, 20, 10, HalfEm);
        EXPECT_EQ(fit.lines, c.lines);
        EXPECT_NEAR(fit.fontSize, c.fontSize, 0.9f);  // the size steps are not exact fractions
        EXPECT_LE(fit.fontSize, 20);
        EXPECT_GE(fit.fontSize, 10);
    }
}

TEST(LabelFit, WidestWordSizesTheBoxThatNeedsNoShrinking) {
    const float box = WidestWord("Fire Extinguisher", 20, HalfEm);
    EXPECT_FLOAT_EQ(box, 120);
    const FittedLabel fit = FitLabel("Fire Extinguisher", box, 2, 20, 10, HalfEm);
    EXPECT_EQ(fit.fontSize, 20);
    EXPECT_EQ(fit.lines, (std::vector<std::string>{"Fire", "Extinguisher"}));
}

}  // namespace
}  // namespace qb
