/*
 * Lists the scene's enabled sources and owns its point sounds, advancing both at frame end and
 * turning both into voice requests on demand. Each source stores its index in the list, which
 * makes leaving quick but means that Join and Leave must keep the two in step. Sources advance
 * their own sounds, while point sounds are advanced and described here by the same pitch and gain
 * rules.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_math.h"
#include "platform/audio/audio_source.h"

namespace qb {

AudioSystem::AudioSystem(Scene& scene) : scene_(scene) {}

void AudioSystem::Join(AudioSource& source) {
    // A slot of 0 or more means already listed; a second entry would advance the source's clocks
    // twice a frame.
    if (source.registrySlot_ >= 0) return;
    source.registrySlot_ = static_cast<int>(sources_.size());
    sources_.emplace_back(source);
}

void AudioSystem::Leave(AudioSource& source) {
    int slot = source.registrySlot_;
    if (slot < 0 || slot >= static_cast<int>(sources_.size())) return;
    auto index = static_cast<size_t>(slot);
    // The last entry fills the gap and is told its new slot before the list shrinks. With A, B, C
    // in slots 0 to 2, removing A puts C in slot 0, so the order of sources is not kept.
    if (index + 1 != sources_.size()) {
        sources_[index] = sources_.back();
        if (AudioSource* moved = sources_[index].Get()) moved->registrySlot_ = slot;
    }
    sources_.pop_back();
    source.registrySlot_ = -1;
}

void AudioSystem::PlayClipAtPoint(const AudioClip& clip, Vec2 position,
                                  const PointSoundSettings& settings) {
    PointSound sound;
    sound.playback.Start(clip);
    // Start leaves an empty clip stopped, and such a sound is never stored.
    if (!sound.playback.IsActive()) return;
    sound.settings = settings;
    sound.position = position;
    pointSounds_.push_back(std::move(sound));
}

void AudioSystem::OnFrameEnd() {
    // Real time, because slow motion already reaches the sounds through the group pitch; scaled
    // time would slow them twice.
    const double dt = scene_.time().unscaledDeltaTime();
    const AudioMixer& mixer = AudioMixer::Main();
    for (auto& ref : sources_) {
        if (AudioSource* source = ref.Get()) source->Advance(dt, mixer);
    }
    for (auto& sound : pointSounds_) {
        float rate = CombinedPitch(sound.settings.pitch, mixer.GroupPitch(sound.settings.group));
        sound.playback.Advance(dt, rate, false);
    }
    // Removal after advancing lets activeSoundCount use the list's size as the number of active
    // point sounds.
    std::erase_if(pointSounds_, [](const PointSound& s) { return !s.playback.IsActive(); });
}

void AudioSystem::CollectVoices(Vec2 listener, std::vector<VoiceRequest>& out) const {
    const AudioMixer& mixer = AudioMixer::Main();
    for (const auto& ref : sources_) {
        if (const AudioSource* source = ref.Get()) source->CollectVoices(listener, mixer, out);
    }
    for (const auto& sound : pointSounds_) {
        const PointSoundSettings& s = sound.settings;
        SpatialMix spatial =
            SpatialMixAt(sound.position, listener, s.spatialBlend, s.minDistance, s.maxDistance);
        VoiceRequest r;
        r.playbackId = sound.playback.id();
        // Points into pointSounds_, so the requests must be used before a sound is added or the
        // next frame end removes some.
        r.clip = &sound.playback.clip();
        r.time = sound.playback.time();
        r.gain = CombinedGain(s.volume, mixer.GroupGain(s.group)) * spatial.gain;
        r.pan = spatial.pan;
        r.pitch = CombinedPitch(s.pitch, mixer.GroupPitch(s.group));
        // Point sounds neither loop nor pause, so those two fields keep their defaults.
        out.push_back(r);
    }
}

int AudioSystem::activeSoundCount() const {
    int count = static_cast<int>(pointSounds_.size());
    for (const auto& ref : sources_) {
        if (const AudioSource* source = ref.Get()) count += source->activeSoundCount();
    }
    return count;
}

}  // namespace qb
