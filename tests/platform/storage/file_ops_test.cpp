// Listing, reading limits, and whole-file management.
#include "platform/storage/file_ops.h"

#include <gtest/gtest.h>

#include "platform/storage/file_io.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

// Covers listing, size-limited reading and the create, copy, move and delete calls on real
// temporary folders. This helper strips listed paths to their names and keeps their order, so the
// listing test checks sorting as well as content.
std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> names;
    for (const auto& p : paths) names.push_back(p.filename().string());
    return names;
}

TEST(FileOps, ListFilesByExtensionSorted) {
    test::TempFolder folder;
    // Three names must be left out: "notes.txt" and "x.qsave.bak" end differently, and ".qsave" is
    // all name with no extension. Capital C sorts before the lower-case names because its byte
    // value is smaller.
    for (const char* name : {"b.qsave", "a.qsave", "C.qsave", "notes.txt", "x.qsave.bak", ".qsave"})
        ASSERT_TRUE(Files::WriteText(folder / name, "{}"));
    // A folder is not listed even when its name matches.
    ASSERT_TRUE(Files::CreateFolder(folder / "folder.qsave"));

    const std::vector<std::string> expected{"C.qsave", "a.qsave", "b.qsave"};
    EXPECT_EQ(FileNames(Files::ListFiles(folder.Path(), ".qsave")), expected);
    EXPECT_EQ(FileNames(Files::ListFiles(folder.Path(), "*.qsave")), expected);
    EXPECT_TRUE(Files::ListFiles(folder / "missing", ".qsave").empty());
}

TEST(FileOps, ReadMissingOrOversizedFileGivesNothing) {
    test::TempFolder folder;
    EXPECT_FALSE(Files::ReadText(folder / "missing.txt"));
    EXPECT_FALSE(Files::ReadBytes(folder.Path()));  // a folder is not a file
    ASSERT_TRUE(Files::WriteText(folder / "ten.txt", "0123456789"));
    // The limit is inclusive: ten bytes pass with a limit of 10 and give nothing with 9.
    EXPECT_EQ(Files::ReadText(folder / "ten.txt", 10), "0123456789");
    EXPECT_FALSE(Files::ReadText(folder / "ten.txt", 9));
}

TEST(FileOps, CreateMoveCopyDelete) {
    test::TempFolder folder;
    const auto nested = folder / "Saves" / "deep";
    EXPECT_TRUE(Files::CreateFolder(nested));
    EXPECT_TRUE(Files::CreateFolder(nested));  // already there is fine
    EXPECT_TRUE(Files::Exists(nested));

    const auto a = nested / "a.qsave", b = folder / "b.qsave";
    ASSERT_TRUE(Files::WriteText(a, "A"));
    ASSERT_TRUE(Files::WriteText(b, "old B"));
    EXPECT_TRUE(Files::Copy(a, b));  // replaces
    EXPECT_EQ(Files::ReadText(b), "A");
    EXPECT_TRUE(Files::Exists(a));

    ASSERT_TRUE(Files::WriteText(a, "moved"));
    EXPECT_TRUE(Files::Move(a, b));  // replaces too
    EXPECT_FALSE(Files::Exists(a));
    EXPECT_EQ(Files::ReadText(b), "moved");

    EXPECT_TRUE(Files::Delete(b));
    EXPECT_FALSE(Files::Delete(b));   // already gone: false, no error
    // The earlier Move took a away, so both this copy and the move below fail for lack of a
    // source.
    EXPECT_FALSE(Files::Copy(a, b));  // missing source
    EXPECT_FALSE(Files::Move(a, b));
    // The folder still exists, so this fails because of its kind, not because it is missing.
    EXPECT_FALSE(Files::Copy(nested, b));  // a folder is not copied as a file
}

}  // namespace
}  // namespace qb
