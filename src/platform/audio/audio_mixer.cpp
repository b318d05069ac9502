/*
 * Turns parameter names into changes on one channel group and keeps each stored value in range.
 * SetFloat and GetFloat look the name up in one constant table, whose row gives the group and
 * whether its decibels or its pitch is meant, and the group's number then indexes the state array.
 * GroupGain and GroupPitch read that same array without names, so a value set by name applies from
 * the next query on.
 */
#include "platform/audio/audio_mixer.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_math.h"
#include "platform/core/log.h"
#include "platform/core/static_state.h"

namespace qb {
namespace {

enum class ParameterKind : uint8_t { VolumeDb, Pitch };

struct ExposedParameter {
    std::string_view name;
    AudioGroup group;
    ParameterKind kind;
};

// Master has no row, so no name reaches it and it stays at 0 dB and pitch 1. Only Effects has a
// pitch row; the other groups keep pitch 1.
constexpr std::array kExposedParameters{
    ExposedParameter{"EffectsVolume", AudioGroup::Effects, ParameterKind::VolumeDb},
    ExposedParameter{"UIVolume", AudioGroup::UI, ParameterKind::VolumeDb},
    ExposedParameter{"AmbientVolume", AudioGroup::Ambient, ParameterKind::VolumeDb},
    ExposedParameter{"MusicVolume", AudioGroup::Music, ParameterKind::VolumeDb},
    ExposedParameter{"EffectsPitch", AudioGroup::Effects, ParameterKind::Pitch},
};

const ExposedParameter* FindParameter(std::string_view name) {
    for (const auto& parameter : kExposedParameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

// The enum counts up from 0 without gaps, so its value is the array index; a new group also needs
// kAudioGroupCount raised.
size_t Index(AudioGroup group) {
    return static_cast<size_t>(group);
}

}  // namespace

std::string_view AudioGroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Master:
            return "Master";
        case AudioGroup::Effects:
            return "Effects";
        case AudioGroup::UI:
            return "UI";
        case AudioGroup::Ambient:
            return "Ambient";
        case AudioGroup::Music:
            return "Music";
    }
    return "Master";
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const ExposedParameter* parameter = FindParameter(name);
    if (!parameter) {
        Log::Warning("[audio] the mixer has no parameter '" + std::string(name) + "'");
        return false;
    }
    // Tested before the clamp, so an infinity is refused instead of turning into a limit.
    if (!std::isfinite(value)) {
        Log::Warning("[audio] mixer parameter '" + std::string(name) + "' given a non-number");
        return false;
    }
    GroupState& group = groups_[Index(parameter->group)];
    if (parameter->kind == ParameterKind::VolumeDb) {
        group.volumeDb = Clamp(value, kMinDecibels, kMaxDecibels);
    } else {
        group.pitch = Clamp(value, 0.0f, kMaxPitch);
    }
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const ExposedParameter* parameter = FindParameter(name);
    if (!parameter) return std::nullopt;
    const GroupState& group = groups_[Index(parameter->group)];
    return parameter->kind == ParameterKind::VolumeDb ? group.volumeDb : group.pitch;
}

float AudioMixer::GroupGain(AudioGroup group) const {
    // Converted at each read, so GetFloat hands back the decibels as they were stored.
    return DecibelsToLinear(groups_[Index(group)].volumeDb);
}

float AudioMixer::GroupPitch(AudioGroup group) const {
    return groups_[Index(group)].pitch;
}

void AudioMixer::Reset() {
    groups_ = {};
}

AudioMixer& AudioMixer::Main() {
    // The volumes the settings set live for the whole run.
    static RunStatic<AudioMixer> mixer;
    return mixer;
}

}  // namespace qb
