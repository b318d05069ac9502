// The settings file read at every start (which also holds the statistics): the bytes become
// settings.json in a scratch folder, are loaded, changed and saved, and the saved file must
// load again with the change.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/storage/stored_settings.h"

namespace {
std::filesystem::path ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = std::filesystem::temp_directory_path() /
                                     ("quobble-fuzz-settings-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (qb::Log::SetPrintLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const std::filesystem::path folder = ScratchFolder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        qb::StoredSettings settings(file);
        (void)settings.GetInt("Statistic0");
        (void)settings.GetFloat("MusicVolume");
        (void)settings.GetString("Language");
        settings.SetInt("fuzz check", 7);
        if (!settings.Save()) __builtin_trap();
    }
    qb::StoredSettings reloaded(file);
    if (reloaded.GetInt("fuzz check") != 7) __builtin_trap();
    return 0;
}
