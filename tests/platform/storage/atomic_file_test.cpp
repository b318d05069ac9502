// Atomic writes: the target holds either the old or the new content, and no temporary file is
// left behind, whatever step fails.
#include "platform/storage/atomic_file.h"

#include <gtest/gtest.h>

#include "platform/storage/file_io.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

class AtomicFileTest : public ::testing::Test {
  protected:
    void TearDown() override { AtomicFile::SetBeforeRenameHookForTests({}); }
    test::TempFolder folder;
};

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

}  // namespace
}  // namespace qb
