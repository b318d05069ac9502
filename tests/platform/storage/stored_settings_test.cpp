// Stored settings: typed values persist across instances in key order; broken files are kept
// aside, fall back to defaults and are replaced on the next save.
#include "platform/storage/stored_settings.h"

#include <gtest/gtest.h>

#include "platform/storage/file_io.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

// Exercises StoredSettings through real files in a temporary folder that is new for each test.
// Most tests change values in an inner block, let the destructor save at its end, then open the
// same path again or read the raw text. The closing brace of such a block is therefore a step of
// the test: reading the file before it would miss the pending changes. Damaged files are written
// directly with Files::WriteText before an instance opens them.
class StoredSettingsTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in declaration
    // order.
    std::filesystem::path file = folder / "settings.json";
};

TEST_F(StoredSettingsTest, ValuesPersistAcrossInstancesWithTheirTypes) {
    {
        StoredSettings settings(file);
        EXPECT_FALSE(settings.HasKey("Gore"));
        settings.SetInt("Gore", 1);
        settings.SetFloat("EffectsVolume", 0.35f);
        settings.SetFloat("ZoomSensitivity", 1.0f);  // integral float stays a float
        settings.SetString("Name", "坦克");
        EXPECT_TRUE(settings.Save());
    }
    StoredSettings reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Gore"), 1);
    EXPECT_EQ(reloaded.GetFloat("EffectsVolume"), 0.35f);
    // The default differs from the stored 1.0, so a value that came back from the file as an
    // integer would give 5.0 here and fail.
    EXPECT_EQ(reloaded.GetFloat("ZoomSensitivity", 5.0f), 1.0f);
    EXPECT_EQ(reloaded.GetString("Name"), "坦克");
    // Asking with another type gives the default, like a missing key.
    EXPECT_EQ(reloaded.GetInt("EffectsVolume", -1), -1);
    EXPECT_EQ(reloaded.GetFloat("Gore", -1.0f), -1.0f);
    EXPECT_EQ(reloaded.GetString("Gore", "none"), "none");
    EXPECT_EQ(reloaded.GetInt("SlowMoPercentage", 20), 20);
}

TEST_F(StoredSettingsTest, DestructorSavesPendingChanges) {
    { StoredSettings(file).SetInt("Tutorial#3", 1); }
    EXPECT_EQ(StoredSettings(file).GetInt("Tutorial#3"), 1);
}

TEST_F(StoredSettingsTest, FileKeepsInsertionOrderAndOverwritesInPlace) {
    {
        StoredSettings settings(file);
        settings.SetInt("b", 1);
        settings.SetInt("a", 2);
        settings.SetInt("c", 3);
        settings.SetFloat("b", 0.5f);  // new type and value, same position
        settings.DeleteKey("c");
    }
    // "b" was set again after "a" and "c" yet still comes first, and the deleted "c" leaves no
    // trace.
    EXPECT_EQ(Files::ReadText(file), R"({"b":0.5,"a":2})");
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAllPersist) {
    {
        StoredSettings settings(file);
        settings.SetInt("IsUnlockedForestMap", 1);
        settings.SetInt("Gore", 0);
    }
    {
        StoredSettings settings(file);
        settings.DeleteKey("IsUnlockedForestMap");
        // Deleting a key that does not exist must do no harm to the others.
        settings.DeleteKey("never-there");
    }
    {
        StoredSettings settings(file);
        EXPECT_FALSE(settings.HasKey("IsUnlockedForestMap"));
        EXPECT_TRUE(settings.HasKey("Gore"));
        settings.DeleteAll();
    }
    EXPECT_EQ(Files::ReadText(file), "{}");
}

TEST_F(StoredSettingsTest, CorruptFilesAreKeptAsideByteForByteAndDefaultsUsed) {
    // Valid JSON apart from its size: 5 << 20 is 5,242,880 spaces of padding, so only the length
    // can get it refused.
    const std::string oversized = "{\"Gore\":1," + std::string(size_t{5} << 20, ' ') + "}";
    // Nesting that deep overflowed the stack while the parsed value was copied.
    const std::string deep =
        "{\"Gore\": " + std::string(90'000, '[') + std::string(90'000, ']') + "}";
    // The first case is cut off after a complete "Gore" entry, and the second is valid JSON whose
    // root is not an object. Both count as unreadable as a whole; nothing is salvaged from them.
    const std::string cases[] = {"{\"DestroyedCount_Apple\": 41, \"Gore\": 1,",
                                 "[1, 2]",
                                 "\x89PNG garbage",
                                 "",
                                 oversized,
                                 deep};
    for (const std::string& broken : cases) {
        SCOPED_TRACE(broken.substr(0, 40));
        // Starts each round with an empty folder, otherwise copies from earlier rounds would break
        // the count of two names below.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        ASSERT_TRUE(Files::WriteText(file, broken));
        std::filesystem::path kept;
        {
            StoredSettings settings(file);
            EXPECT_FALSE(settings.HasKey("Gore"));
            EXPECT_EQ(settings.GetInt("Gore", 7), 7);
            // The path is copied out because settings ends with this block, while the checks on
            // the files need to run after it.
            kept = settings.KeptUnreadableFile();
        }
        // Named after the file and the date, in the same folder, holding the lost bytes.
        EXPECT_EQ(kept.parent_path(), folder.Path());
        EXPECT_TRUE(kept.filename().string().starts_with("settings.json.unreadable-20"));
        EXPECT_EQ(Files::ReadText(kept), broken);
        // No value was set, yet the broken text has been replaced by an empty object once the
        // instance is gone.
        EXPECT_EQ(Files::ReadText(file), "{}");
        // Exactly the kept copy and the rewritten file, so no temporary file is left behind.
        EXPECT_EQ(folder.Names().size(), 2u);
    }
}

TEST_F(StoredSettingsTest, EachUnreadableFileGetsItsOwnCopy) {
    for (const char* broken : {"{", "[", "{\"a\""}) {
        ASSERT_TRUE(Files::WriteText(file, broken));
        StoredSettings settings(file);
    }
    // Within the same second too: three copies and the rewritten file.
    EXPECT_EQ(folder.Names().size(), 4u);
    // The last round left a readable file, so opening it again sets nothing aside.
    EXPECT_TRUE(StoredSettings(file).KeptUnreadableFile().empty());
}

TEST_F(StoredSettingsTest, UnsupportedEntriesAreSkippedOthersKept) {
    ASSERT_TRUE(Files::WriteText(
        file, R"({"Gore":1,"flag":true,"list":[1],"huge":99999999999,"obj":{},"Volume":0.5})"));
    // The number 99999999999 is skipped because it exceeds 2,147,483,647, the largest 32-bit int.
    StoredSettings settings(file);
    EXPECT_EQ(settings.GetInt("Gore"), 1);
    EXPECT_EQ(settings.GetFloat("Volume"), 0.5f);
    for (const char* skipped : {"flag", "list", "huge", "obj"})
        EXPECT_FALSE(settings.HasKey(skipped));
}

TEST_F(StoredSettingsTest, NonFiniteFloatsAreNotStored) {
    StoredSettings settings(file);
    settings.SetFloat("Volume", 0.5f);
    settings.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
    // The rejected NaN leaves the earlier value in place rather than removing the key.
    EXPECT_EQ(settings.GetFloat("Volume"), 0.5f);
}

TEST_F(StoredSettingsTest, FailedSaveKeepsChangesPending) {
    StoredSettings settings(folder / "missing-folder" / "settings.json");
    settings.SetInt("Gore", 1);
    // The parent folder does not exist yet, so the write fails. The second Save below succeeds
    // without another SetInt, which shows the change was still held.
    EXPECT_FALSE(settings.Save());
    std::filesystem::create_directory(folder / "missing-folder");
    EXPECT_TRUE(settings.Save());
    // settings is still alive here, so the value read back was written by Save and not by its
    // destructor.
    EXPECT_EQ(StoredSettings(settings.File()).GetInt("Gore"), 1);
}

}  // namespace
}  // namespace qb
