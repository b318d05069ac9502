// Sources and point sounds in a headless scene: their clocks run without any device, follow
// pitch and the effects pitch, end with their clip, and stop with their object.
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio_test_support.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

// Steps a Scene by hand and checks what AudioSource and AudioSystem report afterwards. A test
// starts sounds, scene.Frame moves their clocks on by kFrame, and time(), isPlaying() or the
// active sound count shows the result. For gain and pan it calls CollectVoices with a listener
// position, which also sees sounds started since the last frame. Group volume and pitch come from
// AudioMixer::Main(), which lives outside the fixture's scene.
constexpr float kFrame = 0.02f;

class AudioSources : public ::testing::Test {
  protected:
    AudioSource& MakeSource(Vec2 position = {}) {
        GameObject& o = scene.CreateObject("speaker");
        o.transform().SetPosition(position);
        return o.AddComponent<AudioSource>();
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(kFrame);
    }

    Scene scene{"audio", 1};
    AudioClip halfSecond = test::SineClip(440.0f, 0.5f);
};

TEST_F(AudioSources, MainClipPlaysForItsLengthThenStops) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_FALSE(source.isPlaying());  // no clip yet
    source.SetClip(halfSecond);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    RunFrames(10);
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);
    // 24 frames make 0.48 s, just inside the 0.5 s clip, and two more make 0.52 s. Checking on
    // either side of frame 25 keeps float rounding from deciding the result.
    RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSources, LoopPauseAndResume) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.loop = true;
    source.Play();
    RunFrames(30);  // 0.6 s: wrapped once
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // Paused frames must add nothing, or these 0.2 s would show in the next check.
    RunFrames(10);
    EXPECT_NEAR(source.time(), 0.1f, 1e-4f);
    source.Play();  // resumes where it paused
    RunFrames(5);
    EXPECT_NEAR(source.time(), 0.2f, 1e-4f);

    source.Stop();
    source.SetTime(0.3f);
    source.Play();  // starts where SetTime put it
    EXPECT_NEAR(source.time(), 0.3f, 1e-6f);
}

TEST_F(AudioSources, PitchAndEffectsPitchScaleTheClock) {
    AudioSource& effects = MakeSource();
    AudioSource& ui = MakeSource();
    for (AudioSource* s : {&effects, &ui}) {
        s->SetClip(test::SineClip(440.0f, 5.0f));
        s->pitch = 2.0f;
        s->Play();
    }
    effects.outputGroup = AudioGroup::Effects;
    ui.outputGroup = AudioGroup::UI;
    AudioMixer::Main().SetFloat("EffectsPitch", 0.25f);  // slow motion
    RunFrames(10);
    // 0.2 s of frames x pitch 2 x group pitch 0.25 = 0.1 s. The UI group ignores EffectsPitch, so
    // its clock gets 0.2 x 2 = 0.4 s.
    EXPECT_NEAR(effects.time(), 0.1f, 1e-4f);
    EXPECT_NEAR(ui.time(), 0.4f, 1e-4f);

    AudioMixer::Main().SetFloat("EffectsPitch", 0.0f);  // paused game: effects halt
    RunFrames(10);
    EXPECT_NEAR(effects.time(), 0.1f, 1e-4f);
    // A pitch of 0 freezes the clock but is not a pause: the source still counts as playing.
    EXPECT_TRUE(effects.isPlaying());
}

TEST_F(AudioSources, OneShotsOverlapAndCountAsPlaying) {
    AudioSource& source = MakeSource();
    source.PlayOneShot(halfSecond, 0.5f);
    source.PlayOneShot(test::SineClip(220.0f, 0.1f));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.activeSoundCount(), 2);
    // 0.12 s ends the 0.1 s shot and leaves the longer one; 20 more frames bring the total to 0.52
    // s, past its 0.5 s.
    RunFrames(6);
    EXPECT_EQ(source.activeSoundCount(), 1);
    RunFrames(20);
    EXPECT_FALSE(source.isPlaying());

    std::vector<VoiceRequest> requests;
    source.PlayOneShot(halfSecond, 0.5f);
    // Set after the shot began, yet it counts: the source's volume is applied when voices are
    // collected, on top of the shot's own, giving 0.5 x 0.8 = 0.4.
    source.volume = 0.8f;
    scene.System<AudioSystem>().CollectVoices({}, requests);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FLOAT_EQ(requests[0].gain, 0.4f);
}

TEST_F(AudioSources, VoiceRequestsCombineSourceGroupAndPosition) {
    AudioSource& source = MakeSource({30.0f, 0.0f});
    source.SetClip(halfSecond);
    source.spatialBlend = 1.0f;
    source.volume = 0.5f;
    source.outputGroup = AudioGroup::Effects;
    source.Play();
    AudioMixer::Main().SetFloat("EffectsVolume", -20.0f);
    AudioMixer::Main().SetFloat("EffectsPitch", 0.5f);

    std::vector<VoiceRequest> requests;
    scene.System<AudioSystem>().CollectVoices({20.0f, 0.0f}, requests);  // 10 units away
    ASSERT_EQ(requests.size(), 1u);
    // Source volume 0.5, group volume -20 dB = 10^(-20/20) = 0.1 and distance attenuation 0.5 at
    // 10 units multiply to 0.025.
    EXPECT_NEAR(requests[0].gain, 0.5f * 0.1f * 0.5f, 1e-6f);
    EXPECT_GT(requests[0].pan, 0.5f);
    EXPECT_FLOAT_EQ(requests[0].pitch, 0.5f);
    EXPECT_EQ(requests[0].clip->id(), halfSecond.id());
}

TEST_F(AudioSources, DisablingDestroyingOrSwappingTheClipStops) {
    AudioSource& a = MakeSource();
    a.SetClip(halfSecond);
    a.loop = true;
    a.Play();
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isPlaying());
    a.Play();  // an inactive source refuses to play
    EXPECT_FALSE(a.isPlaying());
    a.gameObject().SetActive(true);
    a.Play();
    a.SetClip(test::SineClip(880.0f, 0.5f));
    EXPECT_FALSE(a.isPlaying());

    AudioSource& b = MakeSource();
    b.PlayOneShot(halfSecond);
    AudioSystem& system = scene.System<AudioSystem>();
    EXPECT_EQ(system.sourceCount(), 2);
    scene.Destroy(b.gameObject());
    // The counts are read after a frame, so the test does not depend on Destroy acting at once.
    RunFrames(1);
    EXPECT_EQ(system.sourceCount(), 1);
    EXPECT_EQ(system.activeSoundCount(), 0);
}

// Asks its object's source for a sound while the object is still being built.
class PlaysOnAwake : public Component {
    QB_COMPONENT(PlaysOnAwake)
  public:
    AudioClip clip;
    // Does nothing if the object has no source. The clip must be set before this runs, or the
    // source is handed an empty one.
    void Awake() override {
        if (auto* source = gameObject().GetComponent<AudioSource>()) source->PlayOneShot(clip);
    }
};

TEST_F(AudioSources, ASiblingMayPlayBeforeTheSourceIsEnabled) {
    GameObject* built = nullptr;
    {
        // The scope holds Awake back until it closes; without it PlaysOnAwake would wake inside
        // AddComponent, before its clip is set and before the source exists.
        Scene::BuildScope build(scene);
        built = &scene.CreateObject("template");
        built->AddComponent<PlaysOnAwake>().clip = halfSecond;  // wakes before the source
        built->AddComponent<AudioSource>();
    }
    auto* source = built->GetComponent<AudioSource>();
    EXPECT_TRUE(source->isPlaying());
    RunFrames(26);
    EXPECT_FALSE(source->isPlaying());  // joined the scene and ran out
}

TEST_F(AudioSources, ClonesCopySettingsButNotWhatPlays) {
    AudioSource& source = MakeSource();
    source.SetClip(halfSecond);
    source.pitch = 1.7f;
    source.spatialBlend = 1.0f;
    source.Play();
    GameObject& copy = scene.Clone(source.gameObject());
    auto* cloned = copy.GetComponent<AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->clip(), halfSecond);
    EXPECT_FLOAT_EQ(cloned->pitch, 1.7f);
    EXPECT_FALSE(cloned->isPlaying());
    cloned->Play();
    EXPECT_EQ(scene.System<AudioSystem>().activeSoundCount(), 2);
}

TEST_F(AudioSources, PointSoundsPlayOnceAndEndOnTheirOwn) {
    AudioSystem& system = scene.System<AudioSystem>();
    PointSoundSettings settings;
    settings.volume = 0.5f;
    system.PlayClipAtPoint(test::SineClip(440.0f, 0.1f), {10.0f, 0.0f}, settings);
    system.PlayClipAtPoint(AudioClip(), {});  // nothing to play
    EXPECT_EQ(system.activeSoundCount(), 1);

    std::vector<VoiceRequest> requests;
    system.CollectVoices({0.0f, 0.0f}, requests);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FLOAT_EQ(requests[0].gain, 0.25f);  // 0.5 x attenuation 5 / 10

    AudioMixer::Main().SetFloat("EffectsPitch", 0.5f);  // point sounds default to effects
    // At pitch 0.5 the 0.1 s clip needs 0.2 s, or 10 frames: after 6 it is at 0.06 s, after 11 it
    // has ended.
    RunFrames(6);
    EXPECT_EQ(system.activeSoundCount(), 1);
    RunFrames(5);
    EXPECT_EQ(system.activeSoundCount(), 0);
}

TEST_F(AudioSources, SpectrumFollowsThePlayingMainClip) {
    AudioSource& source = MakeSource();
    // Filled with 1 so the zero below proves that the call writes the bins even when nothing
    // plays.
    std::vector<float> bins(64, 1.0f);
    source.GetSpectrumData(bins, 0, FFTWindow::Blackman);
    EXPECT_EQ(bins[0], 0.0f);  // nothing plays

    // 64 bins come from 128 samples, so bins lie 44100 / 128 = 344.53 Hz apart and this tone,
    // about 4134 Hz, sits on the centre of bin 12.
    source.SetClip(test::SineClip(12 * 44100.0f / 128.0f, 1.0f));
    source.Play();
    RunFrames(5);
    source.GetSpectrumData(bins, 0, FFTWindow::Blackman);
    EXPECT_EQ(std::max_element(bins.begin(), bins.end()) - bins.begin(), 12);
}

}  // namespace
}  // namespace qb
