// Clips from sound files: a written WAV decodes to the same samples, corrupt or unsuitable
// input gives an empty clip with a reason, and only regular local files are read.
#include "platform/audio/audio_clip_file.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "audio_test_support.h"

namespace qb {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own. The process id keeps parallel runs apart and the test name
// keeps tests of one process apart. TearDown also runs after a failed ASSERT in the test body, so
// the folder is removed then too.
class AudioClipFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("qb-audio-clip-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        fs::path path = folder / name;
        // Binary mode keeps the bytes from being translated. The stream closes when the function
        // returns, so the data is flushed before the caller opens the path.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path folder;
};

TEST_F(AudioClipFiles, WavRoundTripKeepsLayoutAndSamples) {
    // Stereo 16-bit with distinct channels, so swapped or merged channels would show.
    std::vector<int16_t> pcm;
    // 2205 frames at 22050 Hz last 0.1 s. The left channel rises from -5000 to 10428 and the right
    // falls from 0 to -6612, so everything fits in 16 bits and the casts change no value.
    for (int i = 0; i < 2205; ++i) {
        pcm.push_back(static_cast<int16_t>(i * 7 - 5000));
        pcm.push_back(static_cast<int16_t>(-i * 3));
    }
    AudioClip original = AudioClip::FromPcm16(pcm, 2, 22050, "stereo");
    fs::path path = Write("stereo.wav", EncodeWav(original));

    std::string error;
    AudioClip decoded = LoadAudioClipFile(path, &error);
    ASSERT_TRUE(decoded.IsValid()) << error;
    EXPECT_EQ(decoded.channels(), 2);
    EXPECT_EQ(decoded.sampleRate(), 22050);
    EXPECT_EQ(decoded.format(), SampleFormat::Int16);
    EXPECT_EQ(decoded.frameCount(), 2205);
    EXPECT_FLOAT_EQ(decoded.length(), 0.1f);
    // 16-bit samples in a 16-bit WAV lose nothing, so all 4410 values are compared exactly.
    EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), decoded.pcm16Samples().begin()));

    // The same file through a "file://" address.
    AudioClip viaUrl = LoadAudioClipUrl("file://" + path.string(), &error);
    ASSERT_TRUE(viaUrl.IsValid()) << error;
    EXPECT_EQ(viaUrl.frameCount(), 2205);
}

TEST_F(AudioClipFiles, FloatClipsEncodeClippedTo16Bit) {
    // The last two samples lie outside -1 to 1 and must stop at the ends of the 16-bit range
    // instead of wrapping round to the other sign.
    AudioClip loud = AudioClip::FromSamples({0.0f, 0.5f, -0.5f, 1.7f, -3.0f}, 1, 8000, "loud");
    AudioClip decoded = DecodeAudioClip(EncodeWav(loud), "loud.wav");
    ASSERT_TRUE(decoded.IsValid());
    ASSERT_EQ(decoded.frameCount(), 5);
    EXPECT_NEAR(decoded.Sample(1, 0), 0.5f, 1e-3f);
    EXPECT_NEAR(decoded.Sample(2, 0), -0.5f, 1e-3f);
    EXPECT_NEAR(decoded.Sample(3, 0), 1.0f, 1e-3f);
    EXPECT_NEAR(decoded.Sample(4, 0), -1.0f, 1e-3f);
}

// Which encoders exist depends on how libsndfile was built, so a format that cannot be written is
// passed over, and the count at the end makes sure that not all of them were.
TEST_F(AudioClipFiles, CompressedFormatsDecodeWhereLibsndfileHasThem) {
    struct Format {
        const char* file;
        int format;
    };
    const Format formats[] = {
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
        {"tone.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
    };
    AudioClip tone = test::SineClip(440.0f, 0.5f, 44100, 0.5f);
    int decoded = 0;
    for (const auto& f : formats) {
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = 44100;
        info.format = f.format;
        if (!sf_format_check(&info)) continue;  // this libsndfile cannot write it
        fs::path path = folder / f.file;
        SNDFILE* out = sf_open(path.c_str(), SFM_WRITE, &info);
        // The format check looks only at the combination of settings; opening the file can still
        // fail.
        if (!out) continue;
        sf_writef_float(out, tone.floatSamples().data(), tone.frameCount());
        // Closing finishes the file, so it has to happen before the clip is loaded from the same
        // path.
        sf_close(out);

        std::string error;
        AudioClip clip = LoadAudioClipFile(path, &error);
        ASSERT_TRUE(clip.IsValid()) << f.file << ": " << error;
        EXPECT_EQ(clip.channels(), 1) << f.file;
        EXPECT_NEAR(clip.length(), 0.5f, 0.06f) << f.file;  // lossy codecs pad a little
        // Lossy codecs change single samples, so the test compares the loudest sample, and above
        // it the length, within a tolerance.
        float peak = 0;
        for (int64_t i = 0; i < clip.frameCount(); ++i)
            peak = std::max(peak, std::fabs(clip.Sample(i, 0)));
        EXPECT_NEAR(peak, 0.5f, 0.08f) << f.file;
        ++decoded;
    }
    EXPECT_GE(decoded, 1) << "not even FLAC could be written and read back";
}

TEST_F(AudioClipFiles, CorruptDataGivesEmptyClipReasonAndOneLogLine) {
    std::vector<uint8_t> wav = EncodeWav(test::SineClip(440.0f, 0.05f));
    std::vector<uint8_t> header(wav.begin(), wav.begin() + 12);  // RIFF header, no chunks
    std::vector<uint8_t> garbage(4096, 0x5a);
    std::vector<uint8_t> mangled = wav;
    // Flipping every bit guarantees that each of these bytes changes. The first eight, the RIFF
    // tag and the size, stay intact, so the data still begins like a WAV file and fails only
    // further in.
    for (size_t i = 8; i < 40; ++i) mangled[i] ^= 0xff;  // format chunk destroyed

    for (const auto* bytes : {&header, &garbage, &mangled}) {
        // A new capture for each input, so the count below covers this one load.
        test::LogCapture log;
        std::string error;
        AudioClip clip = DecodeAudioClip(*bytes, "broken.wav", &error);
        EXPECT_FALSE(clip.IsValid());
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(log.CountContaining("[audio] cannot load 'broken.wav'"), 1);
    }
    // No error string is passed here, as the reason is optional.
    EXPECT_FALSE(DecodeAudioClip({}, "empty.wav").IsValid());
}

TEST_F(AudioClipFiles, OnlyRegularLocalFilesAreRead) {
    fs::path pipe = folder / "pipe.wav";
    // The owner may read and write the pipe, so missing permission cannot be what gets it refused.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string error;
    // A pipe would block a plain open forever; it must be refused at once.
    EXPECT_FALSE(LoadAudioClipFile(pipe, &error).IsValid());
    EXPECT_EQ(error, "not a regular file");
    // A folder exists and can be opened, but is no regular file either.
    EXPECT_FALSE(LoadAudioClipFile(folder, &error).IsValid());
    EXPECT_FALSE(LoadAudioClipFile(folder / "missing.wav", &error).IsValid());
    EXPECT_FALSE(error.empty());

    // This file really exists, so the refusals below that end in its full path or its name are not
    // explained by a file that is missing.
    fs::path good = Write("good.wav", EncodeWav(test::SineClip(440.0f, 0.05f)));
    const std::vector<std::string> refused{"http://example.invalid/a.wav", "good.wav",
                                           "file://relative/good.wav", "FILE://" + good.string()};
    for (const std::string& url : refused) {
        EXPECT_FALSE(LoadAudioClipUrl(url).IsValid()) << url;
    }
}

TEST(AudioClip, RejectsLayoutsItCannotPlay) {
    test::LogCapture log;
    // Twelve samples divide evenly by three, so only the channel count is at fault. Next comes a
    // sample rate of zero, then five samples, which cannot be split into stereo frames. Each
    // refusal logs one line, hence three in total.
    EXPECT_FALSE(AudioClip::FromSamples(std::vector<float>(12), 3, 44100).IsValid());
    EXPECT_FALSE(AudioClip::FromSamples(std::vector<float>(12), 1, 0).IsValid());
    EXPECT_FALSE(AudioClip::FromSamples(std::vector<float>(5), 2, 44100).IsValid());
    EXPECT_EQ(log.CountContaining("[audio]"), 3);

    AudioClip clip = AudioClip::FromSamples({0.25f, -0.25f}, 2, 44100);
    AudioClip copy = clip;
    EXPECT_EQ(copy, clip);  // copies share one buffer
    // Equal samples in a separately made clip do not make it equal: the comparison goes by the
    // buffer, not by its contents.
    EXPECT_FALSE(clip == AudioClip::FromSamples({0.25f, -0.25f}, 2, 44100));
    // The frame comes first and the channel second. Two stereo samples are one frame, so frame 1
    // in the next check is already past the end.
    EXPECT_EQ(clip.Sample(0, 1), -0.25f);
    EXPECT_EQ(clip.Sample(1, 0), 0.0f);  // outside the clip
    EXPECT_EQ(AudioClip().length(), 0.0f);
}

}  // namespace
}  // namespace qb
