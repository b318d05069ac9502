// Atomic writes: the target holds either the old or the new content, and no temporary file is
// left behind, whatever step fails.
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/storage/file_io.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void TearDown() override { AtomicFile::SetBeforeRenameHookForTests({}); }

    // A file as a killed write leaves it, last written `ageSeconds` ago.
    void LeaveTemporary(const std::string& name, int ageSeconds = 0) {
        std::ofstream(folder / name) << "half a save";
        std::filesystem::last_write_time(
            folder / name,
            std::filesystem::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    }

    test::TempFolder folder;
};

// No process has this id (pids stay far below it).
constexpr const char* kDeadPid = "999999999";

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOne) {
    const auto file = folder / "save.qsave";
    ASSERT_TRUE(Files::WriteText(file, "first"));
    ASSERT_TRUE(Files::WriteText(file, "second, longer"));
    EXPECT_EQ(Files::ReadText(file), "second, longer");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.qsave"});
}

TEST_F(AtomicFileTest, InterruptionBeforeRenameKeepsOldFileWhole) {
    const auto file = folder / "save.qsave";
    ASSERT_TRUE(Files::WriteText(file, "old content"));

    std::filesystem::path seenTemporary;
    std::string temporaryContent;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::filesystem::path& temporary) {
        seenTemporary = temporary;
        temporaryContent = Files::ReadText(temporary).value_or("");
        return false;  // the "crash"
    });
    EXPECT_FALSE(Files::WriteText(file, "new content"));

    // The new bytes were fully written and synced next to the target before the rename step...
    EXPECT_EQ(seenTemporary.parent_path(), folder.Path());
    EXPECT_EQ(temporaryContent, "new content");
    // ...but the target is untouched and the temporary file is gone.
    EXPECT_EQ(Files::ReadText(file), "old content");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.qsave"});
}

TEST_F(AtomicFileTest, UncommittedWriterLeavesNothing) {
    const auto file = folder / "map.qmap";
    {
        AtomicFile out(file);
        ASSERT_TRUE(out.IsOpen());
        ASSERT_TRUE(out.Write(std::vector<uint8_t>{1, 2, 3}));
    }
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(AtomicFileTest, MissingFolderFailsCleanly) {
    EXPECT_FALSE(Files::WriteText(folder / "no-such-folder" / "x.txt", "text"));
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(AtomicFileTest, BinaryContentIsExact) {
    std::vector<uint8_t> bytes(70000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    bytes[10] = 0;  // embedded zero bytes and a size over one read chunk
    ASSERT_TRUE(Files::WriteBytes(folder / "blob.bin", bytes));
    EXPECT_EQ(Files::ReadBytes(folder / "blob.bin"), bytes);
}

TEST_F(AtomicFileTest, TemporariesOfKilledWritesAreRemovedByTheNextSave) {
    const std::string self = std::to_string(getpid());
    const int old = AtomicFile::kStaleTemporarySeconds + 60;
    struct Case {
        std::string name;
        int ageSeconds;
        bool kept;
    };
    const Case cases[] = {
        {".save.qsave.tmp-" + std::string(kDeadPid) + "-0", 0, false},  // its process is gone
        {".save.qsave.tmp-" + self + "-3", old, false},  // too old, whoever has the pid now
        {".save.qsave.tmp-" + self + "-1a2b", 0, true},  // a live writer's, still being written
        {".other.qsave.tmp-" + std::string(kDeadPid) + "-0", old, true},         // another target's
        {".save.qsave.tmp-" + std::string(kDeadPid) + "-0.tmp-1-2", old, true},  // ditto
        {".save.qsave.tmp-notapid-0", old, true},
    };
    std::vector<std::string> expected{"save.qsave"};
    for (const Case& c : cases) {
        LeaveTemporary(c.name, c.ageSeconds);
        if (c.kept) expected.push_back(c.name);
    }
    std::sort(expected.begin(), expected.end());

    ASSERT_TRUE(Files::WriteText(folder / "save.qsave", "saved"));
    EXPECT_EQ(Files::ReadText(folder / "save.qsave"), "saved");
    EXPECT_EQ(folder.Names(), expected);
}

TEST_F(AtomicFileTest, TemporaryNamesTakenByAnEarlierProcessDoNotFailTheSave) {
    const auto file = folder / "settings.json";
    std::string usedName;
    AtomicFile::SetBeforeRenameHookForTests([&](const std::filesystem::path& temporary) {
        usedName = temporary.filename().string();
        return true;
    });
    ASSERT_TRUE(Files::WriteText(file, "first"));
    // A killed process with this pid left its temporary files: the name just used, and the
    // names a process counting its writes from zero would pick. All look like a live writer's.
    LeaveTemporary(usedName);
    const std::string prefix = ".settings.json.tmp-" + std::to_string(getpid()) + "-";
    for (int k = 0; k < 100; ++k) LeaveTemporary(prefix + std::to_string(k));

    for (const char* text : {"second", "third"}) {
        ASSERT_TRUE(Files::WriteText(file, text));
        EXPECT_EQ(Files::ReadText(file), text);
    }
}

}  // namespace
}  // namespace qb
