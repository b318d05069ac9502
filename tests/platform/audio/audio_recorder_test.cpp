// The software mix of a run: a sound played through a source comes out in the recording from
// its first sample on, continuous across frames, at the source's gain and pan, and stops with
// its clip.
#include "platform/audio/audio_recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

TEST(AudioRecorderTest, RecordsWhatASourcePlaysSampleForSample) {
    Scene scene{"audio", 1};
    AudioMixer::Main().Reset();
    AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    source.volume = 0.5f;
    // A ramp, so any sample taken from the wrong place shows.
    std::vector<float> ramp(4410);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4410.0f;
    const AudioClip clip = AudioClip::FromSamples(ramp, 1, 44100, "ramp");

    AudioRecorder recorder;
    source.PlayOneShot(clip);
    const float frame = 1.0f / 60;
    for (int i = 0; i < 12; ++i) {
        scene.Frame(frame);
        std::vector<VoiceRequest> voices;
        scene.System<AudioSystem>().CollectVoices({}, voices);
        recorder.Mix(voices, frame);
    }
    AudioClip recording = recorder.Recording();
    ASSERT_TRUE(recording.IsValid());
    EXPECT_EQ(recording.channels(), 2);
    EXPECT_NEAR(recorder.seconds(), 0.2, 1e-3);
    // Every sample until the last frame the clip was heard in (it ends inside frame 6).
    for (int64_t i = 0; i < 4410 - 735; i += 7) {
        ASSERT_NEAR(recording.Sample(i, 0), 0.5f * ramp[static_cast<size_t>(i)], 1e-4f) << i;
        ASSERT_NEAR(recording.Sample(i, 1), 0.5f * ramp[static_cast<size_t>(i)], 1e-4f) << i;
    }
    for (int64_t i = 4410 + 10; i < recording.frameCount(); i += 7)
        ASSERT_EQ(recording.Sample(i, 0), 0.0f) << i;
}

}  // namespace
}  // namespace qb
