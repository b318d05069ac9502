// Not a check but a listening aid: with QB_SOUND_EXPORT_DIR set to a folder, writes every
// variation of every library sound there as <name>_<variation>.wav, to inspect by ear or with
// a spectrogram. Without the variable it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sound/sound_library.h"
#include "platform/audio/audio_clip_file.h"

namespace qb {
namespace {

TEST(SoundExport, WritesEveryVariationAsWav) {
    const char* folder = std::getenv("QB_SOUND_EXPORT_DIR");
    if (!folder || !*folder) GTEST_SKIP() << "set QB_SOUND_EXPORT_DIR to write the sounds";
    std::filesystem::create_directories(folder);
    SoundLibrary library;
    for (std::string_view name : SoundLibrary::Names()) {
        const auto& clips = library.Variations(name);
        for (size_t v = 0; v < clips.size(); ++v) {
            std::vector<uint8_t> wav = EncodeWav(clips[v]);
            ASSERT_FALSE(wav.empty()) << name;
            std::filesystem::path path = std::filesystem::path(folder) /
                                         (std::string(name) + "_" + std::to_string(v) + ".wav");
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(wav.data()),
                      static_cast<std::streamsize>(wav.size()));
            ASSERT_TRUE(out.good()) << path;
        }
    }
}

}  // namespace
}  // namespace qb
