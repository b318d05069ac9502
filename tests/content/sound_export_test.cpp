// Not checks but listening aids. With QB_SOUND_EXPORT_DIR set to a folder, writes every
// variation of every library sound there as <name>_<variation>.wav, to inspect by ear or with
// a spectrogram. With QB_SOUND_REPORT set, prints the measures of every sound (the mean of its
// variations) as a table, so levels and spectra can be compared before and after a change.
// Without the variables both are skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/sound/sound_library.h"
#include "content/sound/sound_measures.h"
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

TEST(SoundExport, PrintsTheMeasuresOfEverySound) {
    if (!std::getenv("QB_SOUND_REPORT")) GTEST_SKIP() << "set QB_SOUND_REPORT to print them";
    SoundLibrary library;
    std::printf("%-22s %6s %6s %6s %5s %5s %5s %6s %6s %5s %5s %6s %6s %5s\n", "sound", "M LUFS",
                "I LUFS", "peak", "<60", "<250", ">300", "phone", "rise", "hi10", "dip", "jump",
                "tail", "secs");
    for (std::string_view name : SoundLibrary::Names()) {
        double m = 0, in = 0, peak = 0, low = 0, body = 0, high = 0, phone = 0, rise = 0;
        double hi10 = 0, dip = 0, jump = 0, tail = 0, secs = 0;
        const auto& clips = library.Variations(name);
        for (const AudioClip& clip : clips) {
            auto span = clip.floatSamples();
            synth::Samples s(span.begin(), span.end());
            float p = synth::Peak(s);
            m += synth::MomentaryLoudness(s);
            in += synth::IntegratedLoudness(s);
            peak += 20 * std::log10(std::max(p, 1e-9f));
            low += synth::BandShare(s, 0, 60);
            body += synth::BandShare(s, 0, 250);
            high += synth::BandShare(s, 300, 30000);
            phone += synth::PhoneSpeakerLoss(s);
            rise += synth::RiseTime(s) * 1000;
            hi10 += synth::BandShare(s, 2000, 30000, 0, 0.01f);
            dip += synth::SeamDip(s);
            jump += synth::SeamJump(s);
            // Trailing near-silence: seconds after the last sample above -60 dB of the peak.
            size_t last = 0;
            for (size_t i = 0; i < s.size(); ++i)
                if (std::fabs(s[i]) > p * 0.001f) last = i;
            tail += synth::Seconds(s.size() - last);
            secs += clip.length();
        }
        const double n = static_cast<double>(clips.size());
        std::printf(
            "%-22s %6.1f %6.1f %6.1f %5.2f %5.2f %5.2f %6.1f %6.1f %5.2f %5.1f %6.1f %6.3f "
            "%5.2f\n",
            std::string(name).c_str(), m / n, in / n, peak / n, low / n, body / n, high / n,
            phone / n, rise / n, hi10 / n, dip / n, jump / n, tail / n, secs / n);
    }
}

}  // namespace
}  // namespace qb
