/*
 * Copies a batch of files into a folder on a worker thread and hands the outcome to the
 * main-thread queue. ShareFiles moves its arguments into the job, which picks a free name for each
 * file, copies it and collects the paths that worked. One callback then reports the whole batch.
 */
#include "platform/services/share_service.h"

#include "platform/core/log.h"
#include "platform/storage/file_ops.h"
#include "platform/storage/safe_file_name.h"

namespace qb {

ShareService::ShareService(MainThreadQueue& completions) : completions_(completions), worker_(1) {}

std::filesystem::path ShareService::FreeDestination(const std::filesystem::path& folder,
                                                    const std::string& fileName) {
    const std::filesystem::path safe = SafeFileName(fileName);
    std::filesystem::path candidate = folder / safe;
    const std::string stem = safe.stem().string(), extension = safe.extension().string();
    // If "map.png" is taken, the tries run from "map (2).png" to "map (999).png". When those are
    // taken too, the last one is returned although it exists.
    for (int copy = 2; Files::Exists(candidate) && copy < 1000; ++copy)
        candidate = folder / (stem + " (" + std::to_string(copy) + ")" + extension);
    return candidate;
}

void ShareService::ShareFiles(std::vector<std::filesystem::path> files, std::string text,
                              std::filesystem::path destinationFolder, Callback onDone) {
    worker_.Run([this, files = std::move(files), text = std::move(text),
                 folder = std::move(destinationFolder), onDone = std::move(onDone)] {
        // An empty file list counts as a failed share.
        bool success = !files.empty();
        std::vector<std::filesystem::path> destinations;
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error)) {
            Log::Warning("[share] the destination folder does not exist");
            success = false;
        } else {
            for (const auto& file : files) {
                const auto destination = FreeDestination(folder, file.filename().string());
                // The second existence test covers FreeDestination running out of numbers; without
                // it Files::Copy would replace that file.
                if (!Files::Exists(destination) && Files::Copy(file, destination)) {
                    destinations.push_back(destination);
                } else {
                    Log::Warning("[share] could not copy " + file.filename().string());
                    success = false;
                }
            }
        }
        if (success) Log::Info("[share] \"" + text + "\" copied to " + folder.string());
        // Also reached when the folder is missing; the callback then gets false and an empty list.
        completions_.Post([onDone, success, destinations = std::move(destinations)] {
            if (onDone) onDone(success, destinations);
        });
    });
}

}  // namespace qb
