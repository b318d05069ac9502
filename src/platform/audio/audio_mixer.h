// The mixer: channel groups that every source plays through, and the exposed parameters the
// game sets by name. A group's volume multiplies the gain of each of its sources and its pitch
// multiplies their pitch; sources in no group (Master) play as they are.
//
//   "EffectsVolume" "UIVolume" "AmbientVolume" "MusicVolume"   group volume in dB, -80..+20
//   "EffectsPitch"                                            effects pitch ratio, >= 0
//
// The game keeps "EffectsPitch" at the time scale so object sounds slow down with slow motion
// and halt while paused; menu clicks (UI) and ambience keep their pitch.
//
// One mixer serves the whole program (Main()), because the player's volume settings outlive
// any one scene; separate instances exist for tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qb {

enum class AudioGroup : uint8_t { Master, Effects, UI, Ambient, Music };
inline constexpr int kAudioGroupCount = 5;

std::string_view AudioGroupName(AudioGroup group);

class AudioMixer {
  public:
    // Sets an exposed parameter. An unknown name or a value that is not a finite number changes
    // nothing, logs one line and returns false. Volumes are clamped to -80..+20 dB, pitch to
    // 0..kMaxPitch.
    bool SetFloat(std::string_view name, float value);
    // The parameter's current value, or nothing for an unknown name.
    std::optional<float> GetFloat(std::string_view name) const;

    // Linear gain and pitch ratio a group applies on top of each source's own.
    float GroupGain(AudioGroup group) const;
    float GroupPitch(AudioGroup group) const;

    // Every group back to 0 dB and pitch 1.
    void Reset();

    // The program's mixer.
    static AudioMixer& Main();

  private:
    struct GroupState {
        float volumeDb = 0.0f;
        float pitch = 1.0f;
    };
    std::array<GroupState, kAudioGroupCount> groups_{};
};

}  // namespace qb
