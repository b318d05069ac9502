// What the in-game file browser offers from a real folder: folders first, then the files the
// pick accepts, names sorted without regard to case, hidden entries left out; and the queue
// of files dropped onto the window.
#include "platform/ui/file_listing.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/ui/dropped_file_queue.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Tests ListFolder against a small real folder tree and DroppedFileQueue against made-up paths.
// SetUp builds the tree before each fixture test and TearDown deletes it, while Names reduces a
// listing to its names in the order returned, so comparisons check sorting as well as filtering.
// The queue test needs no files on disk, since it only compares paths.
class FileListing : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        root = fs::path(testing::TempDir()) / ("qb_file_listing_" + std::to_string(::getpid()));
        // Clears what an interrupted run with the same process id may have left.
        fs::remove_all(root);
        fs::create_directories(root / "maps");
        fs::create_directories(root / "Art");
        fs::create_directories(root / ".cache");
        for (const char* name : {"b.png", "A.PNG", "photo.jpeg", "song.ogg", "notes.txt",
                                 ".hidden.png", "c.qsave", "noext"})
            std::ofstream(root / name) << "x";
    }
    void TearDown() override { fs::remove_all(root); }

    std::vector<std::string> Names(const FileFilter& filter, bool foldersOnly = false) const {
        std::vector<std::string> names;
        for (const FileEntry& e : ListFolder(root, filter, foldersOnly)) names.push_back(e.name);
        return names;
    }
    fs::path root;
};

TEST_F(FileListing, FoldersFirstThenAcceptedFilesSortedWithoutCase) {
    using Names_ = std::vector<std::string>;
    // The .hidden.png file has an accepted extension but is still left out, and A.PNG shows that
    // extensions match in either case.
    EXPECT_EQ(Names(FileFilter::ForMimeType("image/*")),
              (Names_{"Art", "maps", "A.PNG", "b.png", "photo.jpeg"}));
    EXPECT_EQ(Names(FileFilter::ForMimeType("audio/*")), (Names_{"Art", "maps", "song.ogg"}));
    EXPECT_EQ(Names(FileFilter{{".qsave"}}), (Names_{"Art", "maps", "c.qsave"}));
    EXPECT_EQ(Names(FileFilter::ForMimeType("*/*")),
              (Names_{"Art", "maps", "A.PNG", "b.png", "c.qsave", "noext", "notes.txt",
                      "photo.jpeg", "song.ogg"}));
    EXPECT_EQ(Names(FileFilter::ForMimeType("image/*"), true), (Names_{"Art", "maps"}));

    const std::vector<FileEntry> entries = ListFolder(root, FileFilter{{".png"}});
    // Two folders and two PNG files. Stops the test here on a mismatch, because the indexing below
    // needs these entries; index 2 is the first file after the folders.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].isFolder);
    EXPECT_EQ(entries[2].path, root / "A.PNG");
    EXPECT_EQ(entries[2].size, 1u);
}

TEST_F(FileListing, UnreadableFolderGivesNothingAndAWarning) {
    std::vector<std::string> warnings;
    // The callback holds a reference to the local warnings, so it must be unsubscribed before that
    // vector goes out of scope.
    const int id = Log::Subscribe([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    EXPECT_TRUE(ListFolder(root / "missing", {}).empty());
    EXPECT_TRUE(ListFolder(root / "b.png", {}).empty());  // a file, not a folder
    Log::Unsubscribe(id);
    EXPECT_EQ(warnings.size(), 2u);
}

TEST(DroppedFileQueue, TakesAcceptedFilesInDropOrderAndKeepsTheRest) {
    DroppedFileQueue queue;
    const std::string dropped[] = {"x/one.png", "x/map.qmap", "x/two.JPG"};
    queue.Push(dropped);
    // Take removes only what the filter accepts, so the map stays queued for the next call.
    EXPECT_EQ(queue.Take(FileFilter::ForMimeType("image/*")),
              (std::vector<fs::path>{"x/one.png", "x/two.JPG"}));
    EXPECT_EQ(queue.Take(FileFilter{{".qmap"}}), std::vector<fs::path>{"x/map.qmap"});
    EXPECT_TRUE(queue.IsEmpty());

    std::vector<std::string> many;
    // Five more than fit: names 0.png to 4.png are pushed out, leaving 5.png at the front.
    for (size_t i = 0; i < DroppedFileQueue::kCapacity + 5; ++i)
        many.push_back(std::to_string(i) + ".png");
    queue.Push(many);
    // An empty filter accepts every file, so this empties the whole queue.
    const std::vector<fs::path> kept = queue.Take({});
    ASSERT_EQ(kept.size(), DroppedFileQueue::kCapacity);
    EXPECT_EQ(kept.front(), "5.png");  // the oldest went first
}

}  // namespace
}  // namespace qb
