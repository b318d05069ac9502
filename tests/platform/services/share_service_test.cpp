// Sharing copies into the picked folder without overwriting, and reports on the main loop.
#include "platform/services/share_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/storage/file_io.h"
#include "platform/storage/file_ops.h"
#include "platform/storage/temp_folder.h"

namespace qb {
namespace {

// Drives ShareService against real temporary folders and checks both the reported result and the
// files on disk. The fixture's Share helper starts one request, then polls the queue until the
// callback fills in a ShareOutcome, so each test reads as a plain blocking call. Results reach the
// test only through the queue's Poll.
struct ShareOutcome {
    bool done = false;
    bool success = false;
    std::vector<std::filesystem::path> destinations;
};

class ShareServiceTest : public ::testing::Test {
  protected:
    // Polls at most 1000 times with 2 ms pauses, so a completion that never comes fails the test
    // after about two seconds instead of hanging it.
    ShareOutcome Share(std::vector<std::filesystem::path> files, std::filesystem::path folder) {
        ShareOutcome outcome;
        service.ShareFiles(std::move(files), "My Car", std::move(folder),
                           [&](bool success, const std::vector<std::filesystem::path>& where) {
                               outcome = {true, success, where};
                           });
        EXPECT_FALSE(outcome.done);  // never completes inside the call
        for (int i = 0; i < 1000 && !outcome.done; ++i) {
            queue.Poll();
            if (!outcome.done) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(outcome.done);
        return outcome;
    }

    test::TempFolder source, target;
    MainThreadQueue queue;
    // Must stay below queue: members are built in order and destroyed in reverse, so the queue
    // exists before the service that refers to it and outlives it.
    ShareService service{queue};
};

TEST_F(ShareServiceTest, CopiesFilesAndReportsWhereTheyWent) {
    ASSERT_TRUE(Files::WriteText(source / "My Car.qsave", "{\"name\":\"My Car\"}"));
    ASSERT_TRUE(Files::WriteText(source / "shared_contraption.png", "png bytes"));
    const auto outcome =
        Share({source / "My Car.qsave", source / "shared_contraption.png"}, target.Path());
    EXPECT_TRUE(outcome.success);
    ASSERT_EQ(outcome.destinations.size(), 2u);
    // Destinations come back in the order the sources were given.
    EXPECT_EQ(outcome.destinations[0], target / "My Car.qsave");
    EXPECT_EQ(Files::ReadText(outcome.destinations[1]), "png bytes");
    EXPECT_TRUE(Files::Exists(source / "My Car.qsave"));  // a copy, not a move
}

TEST_F(ShareServiceTest, NeverOverwritesWhatIsAlreadyThere) {
    ASSERT_TRUE(Files::WriteText(source / "map.qmap", "new"));
    ASSERT_TRUE(Files::WriteText(target / "map.qmap", "player's own"));
    ASSERT_TRUE(Files::WriteText(target / "map (2).qmap", "older share"));
    const auto outcome = Share({source / "map.qmap"}, target.Path());
    EXPECT_TRUE(outcome.success);
    ASSERT_EQ(outcome.destinations.size(), 1u);
    // The plain name and "(2)" are both taken, so 3 is the first free number; it goes before the
    // extension, which keeps the file type intact.
    EXPECT_EQ(outcome.destinations[0], target / "map (3).qmap");
    EXPECT_EQ(Files::ReadText(target / "map.qmap"), "player's own");
}

TEST_F(ShareServiceTest, FailuresAreReported) {
    ASSERT_TRUE(Files::WriteText(source / "log.txt", "error log"));
    // One missing source makes the whole share unsuccessful, but the remaining file is still
    // copied and listed.
    const auto missingSource = Share({source / "gone.png", source / "log.txt"}, target.Path());
    EXPECT_FALSE(missingSource.success);
    EXPECT_EQ(missingSource.destinations, std::vector<std::filesystem::path>{target / "log.txt"});

    // The target folder is not created on demand, so nothing is copied.
    const auto missingFolder = Share({source / "log.txt"}, target / "not-made");
    EXPECT_FALSE(missingFolder.success);
    EXPECT_TRUE(missingFolder.destinations.empty());

    // An empty list counts as a failure, not as a share with nothing to do.
    EXPECT_FALSE(Share({}, target.Path()).success);
}

}  // namespace
}  // namespace qb
