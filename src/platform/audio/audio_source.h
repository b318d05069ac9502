// AudioSource: the component that makes sound on an object. It has one main sound (the clip,
// with play / pause / stop / loop and a play time) plus any number of overlapping one-shots,
// all heard from the object's position. Each sound runs on its own clock (AudioPlayback), so
// isPlaying(), time() and the end of a clip do not depend on whether a sound device exists;
// the device only renders the playing sounds, and only they take voices.
//
//  - Settings are plain fields, read every frame, so changing them while a sound plays is heard
//    at once.
//  - Only an enabled source on an active object plays; disabling it or its object stops
//    everything it plays.
//  - A copy (cloning the object) takes the settings and the clip, not what is playing.
#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_playback.h"
#include "platform/audio/spectrum.h"
#include "platform/audio/voice_request.h"
#include "platform/core/component.h"

namespace qb {

class AudioSource : public Component {
    QB_COMPONENT(AudioSource)

  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    float volume = 1.0f;         // linear gain of the source's own sounds, 0..1
    float pitch = 1.0f;          // playback rate; multiplied by the group's pitch
    bool loop = false;           // the main clip starts over at its end
    float spatialBlend = 0.0f;   // 0 heard flat and centred, 1 fully positional
    float minDistance = 5.0f;    // world units within which a positional sound is at full gain
    float maxDistance = 500.0f;  // beyond this a positional sound gets no quieter
    float dopplerLevel = 0.0f;   // kept for completeness: the game never applies Doppler
    AudioGroup outputGroup = AudioGroup::Master;

    // The main clip. Assigning a different clip or clearing it stops the main sound.
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip clip);
    void ClearClip() { SetClip({}); }

    // Starts the main clip from the beginning (or from SetTime), or resumes it when paused.
    // Nothing happens without a clip or while the source is disabled.
    void Play();
    void Pause();
    void UnPause();
    // Stops the main sound and every one-shot.
    void Stop();
    // Plays `clip` once over whatever else plays, at volume x volumeScale and pitch x
    // pitchScale (a small per-play variation). It follows the source's pitch, group and
    // position and ends with the clip.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f, float pitchScale = 1.0f);

    // True while the main sound or any one-shot plays (a paused main sound does not count).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const { return static_cast<float>(main_.time()); }
    void SetTime(float seconds);

    // The spectrum of the main sound around its play position (see spectrum.h): out.size()
    // bins, a power of two from 64 to 8192. Zeros when nothing plays.
    void GetSpectrumData(std::span<float> out, int channel, FFTWindow window) const;

    void OnEnable() override;
    void OnDisable() override;

    // --- Engine use (AudioSystem) ---------------------------------------------------------
    // Moves every clock on by `realSeconds`; finished one-shots are dropped.
    void Advance(double realSeconds, const AudioMixer& mixer);
    // Appends a voice request for each active sound, as heard from `listener`.
    void CollectVoices(Vec2 listener, const AudioMixer& mixer,
                       std::vector<VoiceRequest>& out) const;
    int activeSoundCount() const;

  private:
    friend class AudioSystem;
    struct OneShot {
        AudioPlayback playback;
        float volumeScale = 1.0f;
        float pitchScale = 1.0f;
    };
    bool CanPlay() const;
    float EffectivePitch(const AudioMixer& mixer) const;

    AudioClip clip_;
    AudioPlayback main_;
    double startAt_ = 0;  // where the next Play starts, set by SetTime while stopped
    std::vector<OneShot> oneShots_;
    int registrySlot_ = -1;  // index in the AudioSystem's list while enabled
};

}  // namespace qb
