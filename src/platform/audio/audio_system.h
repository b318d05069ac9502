// AudioSystem: a scene's registry of sound. Enabled AudioSources join it and leave it when
// disabled; it also owns the fire-and-forget point sounds (a clip played once at a world
// point, with no object). At the end of each frame it moves every sound's clock on by the
// frame's real time through the program's mixer (AudioMixer::Main()), so the clocks run the
// same with no device at all. A device renders a scene's sounds with AudioDevice::Update.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_playback.h"
#include "platform/audio/voice_request.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace qb {

class AudioSource;

// How a point sound is heard; the defaults are those of an object's own source.
struct PointSoundSettings {
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.0f;
    float pitch = 1.0f;
    float spatialBlend = 1.0f;
    float minDistance = 5.0f;
    float maxDistance = 500.0f;
};

class AudioSystem : public SceneSystem {
  public:
    explicit AudioSystem(Scene& scene);

    void Join(AudioSource& source);
    void Leave(AudioSource& source);

    // Plays `clip` once at a world point; it needs no object and ends on its own. An empty
    // clip plays nothing.
    void PlayClipAtPoint(const AudioClip& clip, Vec2 position,
                         const PointSoundSettings& settings = {});

    void OnFrameEnd() override;

    // Appends one request per active sound of the scene, as heard from `listener`.
    void CollectVoices(Vec2 listener, std::vector<VoiceRequest>& out) const;
    // Sounds that play or are paused: main sounds, one-shots and point sounds.
    int activeSoundCount() const;
    int sourceCount() const { return static_cast<int>(sources_.size()); }

  private:
    struct PointSound {
        AudioPlayback playback;
        PointSoundSettings settings;
        Vec2 position;
    };

    Scene& scene_;  // the owner: a scene destroys its systems after its objects
    std::vector<Ref<AudioSource>> sources_;
    std::vector<PointSound> pointSounds_;
};

}  // namespace qb
