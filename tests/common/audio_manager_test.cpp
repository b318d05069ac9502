// The audio service: the click on its own UI emitter, and one-shot sounds at world points that
// need no object.
#include "common/audio_manager.h"

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "settings_fixture.h"

namespace qb::test {
namespace {

AudioClip ShortClip() {
    return AudioClip::FromSamples(std::vector<float>(441, 0.25f), 1, 44100, "tick");  // 10 ms
}

using AudioManagerTest = SettingsFixture;

TEST_F(AudioManagerTest, ClickPlaysOnTheOwnUiEmitter) {
    AudioManager& audio = scene->CreateObject("audio").AddComponent<AudioManager>();
    audio.clickSound = ShortClip();
    AudioSource* emitter = audio.audioSource.Get();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->outputGroup, AudioGroup::UI);
    EXPECT_FALSE(emitter->isPlaying());

    Settings& settings = MakeSettings();
    settings.PlayClickSound();
    EXPECT_TRUE(emitter->isPlaying());
}

// One interface sound a frame: the first asked for wins, so the generic click of a press never
// doubles the specific sound (a menu opening) the press caused.
TEST_F(AudioManagerTest, InterfaceSoundsPlayOncePerFrameFirstComeFirstHeard) {
    AudioManager::PlayInterface(InterfaceSound::MenuOpen);  // no manager yet: nothing
    AudioManager& audio = scene->CreateObject("audio").AddComponent<AudioManager>();
    const AudioClip tenth = AudioClip::FromSamples(std::vector<float>(4410, 0.25f), 1, 44100);
    audio.clickSound = tenth;
    audio.interfaceSounds[static_cast<size_t>(InterfaceSound::MenuOpen)] = tenth;
    AudioSource& emitter = *audio.audioSource.Get();

    AudioManager::PlayInterface(InterfaceSound::MenuOpen);
    AudioManager::PlayInterface(InterfaceSound::Click);
    EXPECT_EQ(emitter.activeSoundCount(), 1);
    scene->Frame(0.02f);
    AudioManager::PlayInterface(InterfaceSound::Click);
    EXPECT_EQ(emitter.activeSoundCount(), 2) << "a new frame, a new sound";
    scene->Frame(0.02f);
    AudioManager::PlayInterface(InterfaceSound::Page);  // no clip for it: silent, nothing held
    AudioManager::PlayInterface(InterfaceSound::Click);
    EXPECT_EQ(emitter.activeSoundCount(), 3);
}

TEST_F(AudioManagerTest, SpawnedSoundPlaysAtAPointAndEndsOnItsOwn) {
    AudioManager::SpawnSource({3, 4, 0}, ShortClip());  // no manager yet: nothing, no crash
    AudioSystem& sounds = scene->System<AudioSystem>();
    EXPECT_EQ(sounds.activeSoundCount(), 0);

    scene->CreateObject("audio").AddComponent<AudioManager>();
    const size_t objectsBefore = scene->objects().size();
    AudioManager::SpawnSource({3, 4, 0}, ShortClip());
    EXPECT_EQ(sounds.activeSoundCount(), 1);
    EXPECT_EQ(scene->objects().size(), objectsBefore);
    for (int i = 0; i < 5; ++i) scene->Frame(0.02f);
    EXPECT_EQ(sounds.activeSoundCount(), 0);
}

}  // namespace
}  // namespace qb::test
