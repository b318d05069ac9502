// Hostile and ordinary names typed by players or read from shared files.
#include "platform/storage/safe_file_name.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qb {
namespace {

// Pins how SafeFileName reduces arbitrary text to one plain file name. A table of pairs fixes the
// exact results, long inputs fix the length cap, and hostile names joined to a folder must stay
// directly inside it. The cases share no state, so their order does not matter.
struct NameCase {
    std::string typed;
    std::string expected;
};

TEST(SafeFileName, ReducesToPlainNames) {
    // Separators become underscores, runs of dots shrink to one and leading dots go:
    // "../../etc/passwd" passes through ".._.._etc_passwd" and "._._etc_passwd" to
    // "_._etc_passwd". A name with nothing left becomes "Untitled".
    const std::vector<NameCase> cases{
        {"My Car", "My Car"},
        {"坦克 2", "坦克 2"},
        {"Café-Bike_v1.2", "Café-Bike_v1.2"},
        {"../../etc/passwd", "_._etc_passwd"},
        {"..\\..\\Windows\\win.ini", "_._Windows_win.ini"},
        {"/absolute/path", "_absolute_path"},
        {"..", "Untitled"},
        {".", "Untitled"},
        {"...", "Untitled"},
        {"", "Untitled"},
        {"   ", "Untitled"},
        {".hidden", "hidden"},
        {"trailing. . ", "trailing"},
        {"a..b", "a.b"},
        {"line\nbreak\ttab", "line_break_tab"},
        {std::string("nul\0byte", 8), "nul_byte"},
        {"what?<is>:this|*\"", "what__is__this___"},
        {"CON", "_CON"},
        {"nul.txt", "_nul.txt"},
        {"com7", "_com7"},
        {"COM0", "COM0"},
        {"console", "console"},
        {"bad\xff\xfe utf8", "bad__ utf8"},
        {"\xc0\xaf", "__"},                     // overlong '/'
        {"\xed\xa0\x80", "___"},                // a UTF-16 surrogate
        {"next\xe2\x80\xa8line", "next_line"},  // U+2028, one replacement per character
        {"a\xc2\x85"
         "b",
         "a_b"},  // a C1 control (NEL)
    };
    for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.typed), c.expected) << c.typed;
}

TEST(SafeFileName, LengthIsCappedOnCharacterBoundary) {
    const std::string ascii(300, 'a');
    EXPECT_EQ(SafeFileName(ascii).size(), kMaxSafeFileNameBytes);

    std::string wide;
    for (int i = 0; i < 60; ++i) wide += "坦";  // 3 bytes each: 100 is not a multiple of 3
    const std::string reduced = SafeFileName(wide);
    EXPECT_EQ(reduced.size(), 99u);
    EXPECT_EQ(reduced.substr(0, 3), "坦");

    // The input has 102 bytes, and a cut at 100 leaves 99 x's and a dot. The dot must go too, so
    // trailing dots have to be trimmed after the cut, not just before it.
    EXPECT_EQ(SafeFileName(std::string(99, 'x') + ". y"), std::string(99, 'x'));
}

TEST(SafeFileName, ResultNeverLeavesItsFolder) {
    const std::filesystem::path folder = "/data/Saves";
    for (const char* hostile : {"../x", "..", "a/../../b", "\\..\\", "./.", "x/", "/", "~/x"}) {
        // The comparison below is purely lexical, so the folder need not exist on disk.
        const std::filesystem::path joined = folder / (SafeFileName(hostile) + ".qsave");
        EXPECT_EQ(joined.lexically_normal().parent_path(), folder) << hostile;
    }
}

}  // namespace
}  // namespace qb
