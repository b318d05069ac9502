// The command line: a value that is missing, malformed or empty is refused with a message (the
// game then exits with code 2) instead of running with a guess.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qb {
namespace {

TEST(CommandLine, BadArgumentsNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        // An empty folder would have fallen back to the player's real data folder.
        {{"--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--headless", "a.json", "--data-dir", ""}, "--data-dir needs a folder name"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--size", "10x10"}, "--size wants WxH"},
        {{"--fly"}, "unknown argument \"--fly\""},
        {{"--display-dpi", "dense"}, "--display-dpi wants pixels per inch"},
        {{"--display-dpi", "405x"}, "--display-dpi wants pixels per inch"},
        {{"--display-dpi", "nan"}, "--display-dpi wants pixels per inch"},
        {{"--display-dpi", "1e9"}, "--display-dpi wants pixels per inch"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCommandLine(c.args, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    const auto accepted =
        ParseCommandLine({"--data-dir", "saves", "--display-dpi", "405.5"}, error);
    ASSERT_TRUE(accepted) << error;
    EXPECT_EQ(accepted->dataDir, "saves");
    EXPECT_FLOAT_EQ(accepted->displayDpi, 405.5f);
}

}  // namespace
}  // namespace qb
