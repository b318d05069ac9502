// Folder locations follow XDG, ignore invalid (relative) values, and move with --data-dir.
#include "platform/storage/data_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

// Checks where the game's folders land by changing the environment of the test process itself.
// SetUp saves the three variables and points HOME at a temporary folder; TearDown puts everything
// back, so the tests neither touch the real home nor affect one another.
class DataPathsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const char* value = getenv(name);
            // nullopt marks a variable that was unset, as distinct from one set to empty, so
            // TearDown knows whether to set or unset it.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("HOME", home.Path().c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CACHE_HOME");
    }
    void TearDown() override {
        // UseDataDir changes state that outlasts a test, so it is reset here even if a test failed
        // before doing so.
        DataPaths::UseDefaultFolders();
        for (const auto& [name, value] : saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    test::TempFolder home;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(DataPathsTest, DefaultsUnderHomeAndCreatedOnDemand) {
    EXPECT_EQ(DataPaths::DataFolder(), home / ".local/share/quobble");
    EXPECT_EQ(DataPaths::CacheFolder(), home / ".cache/quobble");
    EXPECT_TRUE(std::filesystem::is_directory(home / ".local/share/quobble"));
    EXPECT_TRUE(std::filesystem::is_directory(home / ".cache/quobble"));
}

TEST_F(DataPathsTest, XdgVariablesAreUsedOnlyWhenAbsolute) {
    test::TempFolder xdg;
    setenv("XDG_DATA_HOME", (xdg / "data").c_str(), 1);
    // A relative value is ignored for that folder alone: the cache falls back to HOME while the
    // data folder still follows its own variable.
    setenv("XDG_CACHE_HOME", "relative/cache", 1);
    EXPECT_EQ(DataPaths::DataFolder(), xdg / "data" / "quobble");
    EXPECT_EQ(DataPaths::CacheFolder(), home / ".cache/quobble");
}

TEST_F(DataPathsTest, DataDirMovesBothFolders) {
    test::TempFolder portable;
    DataPaths::UseDataDir(portable / "game");
    EXPECT_EQ(DataPaths::DataFolder(), portable / "game");
    // Here the cache sits inside the data folder, and no "quobble" part is added to either path.
    EXPECT_EQ(DataPaths::CacheFolder(), portable / "game" / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(portable / "game" / "cache"));
    DataPaths::UseDefaultFolders();
    EXPECT_EQ(DataPaths::DataFolder(), home / ".local/share/quobble");
}

}  // namespace
}  // namespace qb
