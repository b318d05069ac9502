// The desktop share sheet: copies files into a folder the player picked (the picking UI lives
// elsewhere) and reports where each one went. The copying runs on a worker thread; the callback
// runs on the main loop through the MainThreadQueue, after every copy is complete, so the
// caller may delete its temporary files (shared pictures) inside the callback.
//
// - Destination names are the sources' file names reduced with SafeFileName; an existing file
//   is never overwritten: "name (2).ext", "name (3).ext", ... are tried instead.
// - The destination folder must exist. A file that cannot be copied makes `success` false; the
//   others are still copied and listed.
// - Destroying the service waits for a running share; queued ones are dropped with no callback.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/background_worker.h"
#include "platform/services/main_thread_queue.h"

namespace qb {

class ShareService {
  public:
    using Callback =
        std::function<void(bool success, const std::vector<std::filesystem::path>& destinations)>;

    explicit ShareService(MainThreadQueue& completions);

    // `text` is the share's caption (a contraption or map name); on desktop it only goes to the
    // log.
    void ShareFiles(std::vector<std::filesystem::path> files, std::string text,
                    std::filesystem::path destinationFolder, Callback onDone);

    // The path a file called `fileName` gets in `folder`: reduced and not yet taken.
    static std::filesystem::path FreeDestination(const std::filesystem::path& folder,
                                                 const std::string& fileName);

  private:
    MainThreadQueue& completions_;  // borrowed; outlives the service
    BackgroundWorker worker_;       // last: stops before the queue reference goes away
};

}  // namespace qb
