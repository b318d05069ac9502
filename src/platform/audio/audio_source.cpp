/*
 * Plays one main sound and a list of one-shots for an object, each on its own AudioPlayback clock.
 * OnEnable joins the scene's AudioSystem, which then calls Advance to move the clocks and
 * CollectVoices to describe what is active; OnDisable stops everything and leaves. The settings
 * are combined with the mixer's group values at each of those calls, not when a sound starts.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_math.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

// The registry slot keeps its default of -1, so the copy can join the AudioSystem itself; copying
// the slot would make Join take it for already registered.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      dopplerLevel(other.dopplerLevel),
      outputGroup(other.outputGroup),
      clip_(other.clip_) {}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves the main sound running. For another clip the main sound
    // must be stopped, since its playback holds a clip of its own and would carry on with the old
    // one. One-shots are not touched.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main_.Stop();
    startAt_ = 0;
}

bool AudioSource::CanPlay() const {
    // Enabled on an active object is enough: a sibling's Awake may ask for a sound before this
    // source's own OnEnable has run, and the sound then joins the scene with it.
    return enabled() && gameObject().activeInHierarchy() && !gameObject().isDestroyQueued();
}

void AudioSource::Play() {
    if (!CanPlay() || !clip_.IsValid()) return;
    // A paused sound goes on from its place, while one already playing starts over. The position
    // from SetTime serves a single start and is then cleared.
    if (main_.IsPaused()) {
        main_.Resume();
        return;
    }
    main_.Start(clip_, startAt_);
    startAt_ = 0;
}

void AudioSource::Pause() {
    // One-shots have no pause of their own and run on to their end.
    main_.Pause();
}

void AudioSource::UnPause() {
    main_.Resume();
}

void AudioSource::Stop() {
    main_.Stop();
    startAt_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale, float pitchScale) {
    if (!CanPlay() || !clip.IsValid()) return;
    OneShot shot;
    shot.playback.Start(clip);
    // With 0 as the first argument, std::max also turns a NaN volume into 0; a pitch that is not
    // finite falls back to 1.
    shot.volumeScale = std::max(0.0f, volumeScale);
    shot.pitchScale = std::isfinite(pitchScale) ? std::max(0.0f, pitchScale) : 1.0f;
    // A valid clip with no frames stays stopped after Start. Keeping it out matters because
    // isPlaying counts every entry in the list as playing.
    if (shot.playback.IsActive()) oneShots_.push_back(std::move(shot));
}

bool AudioSource::isPlaying() const {
    return main_.IsPlaying() || !oneShots_.empty();
}

void AudioSource::SetTime(float seconds) {
    // An active sound, paused or not, jumps at once and keeps its state; otherwise the position
    // waits for the next Play.
    if (main_.IsActive()) {
        main_.Seek(seconds);
    } else {
        startAt_ =
            std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_.length()));
    }
}

void AudioSource::GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const {
    SpectrumRequest request;
    request.time = main_.time();
    request.pitch = EffectivePitch(AudioMixer::Main());
    request.loop = loop;
    request.channel = channel;
    request.window = window;
    // A paused main sound also reads as zeros, and one-shots never enter the spectrum.
    if (!main_.IsPlaying()) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    ComputeSpectrum(main_.clip(), request, out);
}

void AudioSource::OnEnable() {
    scene().System<AudioSystem>().Join(*this);
}

void AudioSource::OnDisable() {
    Stop();
    if (AudioSystem* system = scene().FindSystem<AudioSystem>()) system->Leave(*this);
}

float AudioSource::EffectivePitch(const AudioMixer& mixer) const {
    return CombinedPitch(pitch, mixer.GroupPitch(outputGroup));
}

void AudioSource::Advance(double realSeconds, const AudioMixer& mixer) {
    float rate = EffectivePitch(mixer);
    main_.Advance(realSeconds, rate, loop);
    for (auto& shot : oneShots_) shot.playback.Advance(realSeconds, rate * shot.pitchScale, false);
    // Finished shots go right after the clocks move, so between frames the list holds active ones
    // only.
    std::erase_if(oneShots_, [](const OneShot& s) { return !s.playback.IsActive(); });
}

void AudioSource::CollectVoices(Vec2 listener, const AudioMixer& mixer,
                                std::vector<VoiceRequest>& out) const {
    if (!main_.IsActive() && oneShots_.empty()) return;
    SpatialMix spatial =
        SpatialMixAt(transform().position(), listener, spatialBlend, minDistance, maxDistance);
    float gain = CombinedGain(volume, mixer.GroupGain(outputGroup)) * spatial.gain;
    float rate = EffectivePitch(mixer);
    auto request = [&](const AudioPlayback& playback, float gainScale, float pitchScale,
                       bool looping) {
        VoiceRequest r;
        r.playbackId = playback.id();
        // Points into this source's playback, so the request is good only until the sounds next
        // change: a new one-shot can move the list, and Advance or Stop can remove entries.
        r.clip = &playback.clip();
        r.time = playback.time();
        r.gain = gain * gainScale;
        r.pan = spatial.pan;
        r.pitch = rate * pitchScale;
        r.loop = looping;
        r.paused = playback.IsPaused();
        out.push_back(r);
    };
    if (main_.IsActive()) request(main_, 1.0f, 1.0f, loop);
    for (const auto& shot : oneShots_)
        request(shot.playback, shot.volumeScale, shot.pitchScale, false);
}

int AudioSource::activeSoundCount() const {
    return (main_.IsActive() ? 1 : 0) + static_cast<int>(oneShots_.size());
}

}  // namespace qb
