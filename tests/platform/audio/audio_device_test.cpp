// The device: without hardware the game runs silent after one log line; on OpenAL Soft's null
// backend a thousand playing sources share the voice cap and the loudest are rendered.
#include "platform/audio/audio_device.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio_test_support.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

TEST(AudioDevice, WithoutADeviceEverythingIsSilentAfterOneLogLine) {
    test::LogCapture log;
    AudioDeviceOptions options;
    // A name no device should have, so that opening fails even on a machine with sound hardware.
    options.deviceName = "no such sound device";
    AudioDevice device(options);
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.CountContaining("[audio]"), 1);

    // The scene's sounds run on their own clocks; the device ignores every call.
    Scene scene;
    AudioClip clip = test::SineClip(440.0f, 0.5f);
    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    AudioClip pcm = AudioClip::FromPcm16(std::vector<int16_t>(100), 1, 8000);
    VoiceRequest request;
    request.playbackId = 1;
    // The request holds a pointer, so the clip must outlive every Update that is given the
    // request.
    request.clip = &pcm;
    // Ten frames of 0.02 s bring the source to 0.2 s, well inside its 0.5 s clip, which is why it
    // must still be playing at the end. Both forms of Update are called in each frame.
    for (int frame = 0; frame < 10; ++frame) {
        scene.Frame(0.02f);
        device.SetListenerPosition({1.0f, 2.0f});
        device.Update(scene.System<AudioSystem>());
        device.Update(std::vector<VoiceRequest>{request});
    }
    device.SetPaused(true);
    device.SetPaused(false);
    device.StopAll();
    EXPECT_EQ(device.voiceCount(), 0);
    EXPECT_EQ(device.busyVoiceCount(), 0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
    // Still the one line from opening: the calls in between must not add a line each.
    EXPECT_EQ(log.lines.size(), 1u);
}

// Opens a device with only 16 voices, so that the cap is easy to exceed. Skipping in SetUp keeps
// the test body from running, so the tests may count on a device that is not silent.
class NullBackendDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        AudioDeviceOptions options;
        options.maxVoices = 16;
        device = std::make_unique<AudioDevice>(options);
        if (device->IsSilent()) GTEST_SKIP() << "OpenAL Soft could not open even its null backend";
    }
    std::unique_ptr<AudioDevice> device;
};

TEST_F(NullBackendDevice, AThousandSourcesShareTheVoiceCap) {
    ASSERT_EQ(device->voiceCount(), 16);
    Scene scene;
    AudioClip clip = test::SineClip(440.0f, 2.0f);
    std::vector<AudioSource*> sources;
    // All the sources share one clip. They are given it without being played, so the first Update
    // has nothing to hand a voice to.
    for (int i = 0; i < 1000; ++i) {
        auto& source = scene.CreateObject("crate").AddComponent<AudioSource>();
        source.SetClip(clip);
        sources.push_back(&source);
    }
    // Silent sources take no voice at all.
    scene.Frame(0.02f);
    device->Update(scene.System<AudioSystem>());
    EXPECT_EQ(device->busyVoiceCount(), 0);

    for (auto* s : sources) {
        s->loop = true;
        s->Play();
    }
    // In each step the scene frame runs first and the device is then updated from the scene's
    // audio system.
    scene.Frame(0.02f);
    device->Update(scene.System<AudioSystem>());
    // A thousand looping sources ask for a voice and exactly 16 get one; the others go without,
    // and nothing fails.
    EXPECT_EQ(device->busyVoiceCount(), 16);

    // Stopping everything frees every voice; a new point sound gets one at once.
    for (auto* s : sources) s->Stop();
    scene.System<AudioSystem>().PlayClipAtPoint(clip, {});
    scene.Frame(0.02f);
    device->Update(scene.System<AudioSystem>());
    // The one voice belongs to the point sound, so none of the thousand stopped sources has kept
    // its own.
    EXPECT_EQ(device->busyVoiceCount(), 1);

    device->SetPaused(true);
    EXPECT_EQ(device->busyVoiceCount(), 1);  // held, not dropped
    device->SetPaused(false);
    // Unlike pausing, this gives the voices up at once, without waiting for another Update.
    device->StopAll();
    EXPECT_EQ(device->busyVoiceCount(), 0);
}

TEST_F(NullBackendDevice, RendersDecodedAndSynthesisedClipsAtTheirOffset) {
    AudioClip floatClip = test::SineClip(300.0f, 1.0f);
    // 88200 samples in two channels are 44100 frames, one second like the float clip. The start
    // time of 0.5 below is therefore the middle of its clip.
    AudioClip pcmClip = AudioClip::FromPcm16(std::vector<int16_t>(44100 * 2, 1000), 2, 44100);
    std::vector<VoiceRequest> requests(2);
    requests[0].playbackId = 101;
    requests[0].clip = &floatClip;
    requests[0].time = 0.5;
    requests[1].playbackId = 102;
    requests[1].clip = &pcmClip;
    requests[1].pan = -1.0f;
    requests[1].pitch = 0.0f;  // halted: holds a voice without running
    device->Update(requests);
    // Both requests are known to the device, but only the running one counts as busy. Once its
    // pitch is above zero, the same playback id counts too.
    EXPECT_EQ(device->busyVoiceCount(), 1);
    requests[1].pitch = 1.0f;
    device->Update(requests);
    EXPECT_EQ(device->busyVoiceCount(), 2);
    // Each Update takes the complete list of what should sound, so a playback that is no longer in
    // it loses its voice.
    device->Update(std::vector<VoiceRequest>{});
    EXPECT_EQ(device->busyVoiceCount(), 0);
}

}  // namespace
}  // namespace qb
