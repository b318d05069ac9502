/*
 * Plays a changing set of sound requests on a fixed pool of OpenAL sources. Each unpaused Update
 * passes the requests to the allocator, compares its choice for each slot with what that slot
 * holds, and refreshes, silences or starts the voice accordingly. Samples are uploaded when a clip
 * is first started and cached until its last copy is gone. The Backend owns the OpenAL objects and
 * is installed after the device and context open, so a null backend_ means silence.
 */
#include "platform/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_math.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/voice_allocator.h"
#include "platform/core/log.h"

namespace qb {

struct AudioDevice::Backend {
    struct Voice {
        ALuint source = 0;
        // 0 marks a free voice; Update, StopAll and busyVoiceCount rely on this.
        uint64_t playbackId = 0;
    };
    struct CachedBuffer {
        // Weak, so the cache notices when a clip is gone without keeping its samples alive.
        std::weak_ptr<const void> clip;
        ALuint buffer = 0;
    };

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool floatFormats = false;
    bool paused = false;
    // Shared by all kinds of failure: once one has been logged, later and different ones stay
    // quiet.
    bool reportedFailure = false;
    std::vector<Voice> voices;
    // Slot i here and voices[i] are the same voice, so the allocator must be rebuilt to the pool's
    // size whenever it is replaced.
    VoiceAllocator allocator{0};
    std::unordered_map<uint64_t, CachedBuffer> buffers;  // by clip id

    Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    ~Backend();

    void ReportOnce(const std::string& what);
    ALuint BufferFor(const AudioClip& clip);
    void Start(Voice& voice, const VoiceRequest& request);
    void Refresh(Voice& voice, const VoiceRequest& request);
    void Silence(Voice& voice);
    void DropUnusedBuffers();
};

namespace {

// Places a voice on the unit circle in front of the listener so OpenAL pans it by `pan`.
void ApplyMix(ALuint source, const VoiceRequest& request) {
    // Clamping comes first because the square root below would be NaN for a pan beyond 1. A pan of
    // 0.6 puts the voice at (0.6, 0, -0.8), distance 1, with negative z in front of the listener.
    float pan = Clamp(request.pan, -1.0f, 1.0f);
    alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    alSourcef(source, AL_GAIN, std::max(0.0f, request.gain));
    // OpenAL rejects a pitch of zero, so the previous pitch stays set and ShouldRun keeps the
    // voice from playing instead.
    if (request.pitch > 0.0f) alSourcef(source, AL_PITCH, std::min(request.pitch, kMaxPitch));
    alSourcei(source, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
}

bool ShouldRun(const VoiceRequest& request) {
    return !request.paused && request.pitch > 0.0f;
}

}  // namespace

// Tears down in dependency order: sources let go of their buffers before the buffers are deleted,
// and the context is released before it is destroyed and the device closed. Also handles a backend
// whose context was never created, where just the device needs closing.
AudioDevice::Backend::~Backend() {
    if (context) {
        for (auto& voice : voices) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        for (auto& [id, cached] : buffers) alDeleteBuffers(1, &cached.buffer);
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

void AudioDevice::Backend::ReportOnce(const std::string& what) {
    if (reportedFailure) return;
    reportedFailure = true;
    Log::Warning("[audio] " + what);
}

// Returns the clip's OpenAL buffer, uploading the samples on first use, or 0 on failure. Failures
// are not cached, so a later Start of the same clip tries again.
ALuint AudioDevice::Backend::BufferFor(const AudioClip& clip) {
    if (auto it = buffers.find(clip.id()); it != buffers.end()) return it->second.buffer;

    const bool stereo = clip.channels() == 2;
    ALenum format = 0;
    const void* data = nullptr;
    size_t bytes = 0;
    // Declared outside the branches because `data` may point into it until alBufferData has copied
    // the samples.
    std::vector<int16_t> converted;
    if (clip.format() == SampleFormat::Int16) {
        format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        data = clip.pcm16Samples().data();
        bytes = clip.pcm16Samples().size_bytes();
    } else if (floatFormats) {
        format = stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
        data = clip.floatSamples().data();
        bytes = clip.floatSamples().size_bytes();
    } else {
        auto samples = clip.floatSamples();
        converted.resize(samples.size());
        std::transform(samples.begin(), samples.end(), converted.begin(), [](float s) {
            // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767.
            // Clamping first prevents louder samples from overflowing the 16-bit cast.
            return static_cast<int16_t>(std::lrint(Clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
        data = converted.data();
        bytes = converted.size() * sizeof(int16_t);
    }
    // OpenAL takes the size as a signed int, so this has to be checked before the cast below.
    if (bytes > static_cast<size_t>(INT_MAX)) {
        ReportOnce("clip '" + clip.name() + "' is too long to play");
        return 0;
    }

    ALuint buffer = 0;
    // Clears any older error, so that the check below speaks for these two calls alone.
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format, data, static_cast<ALsizei>(bytes), clip.sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // If no buffer was generated the name is still 0, which OpenAL ignores on delete.
        alDeleteBuffers(1, &buffer);
        ReportOnce("a sound buffer could not be created for '" + clip.name() + "'");
        return 0;
    }
    buffers.emplace(clip.id(), CachedBuffer{clip.Watch(), buffer});
    return buffer;
}

void AudioDevice::Backend::Start(Voice& voice, const VoiceRequest& request) {
    // Set even if the buffer lookup fails. The next Update then sees the voice as already assigned
    // and does not retry the upload every frame.
    voice.playbackId = request.playbackId;
    ALuint buffer = request.clip ? BufferFor(*request.clip) : 0;
    if (!buffer) return;  // the voice stays reserved but mute for this sound
    // Puts the source in the initial state. A reused voice is otherwise stopped, and Refresh does
    // not restart stopped voices, so a sound that begins paused would never be heard.
    alSourceRewind(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    ApplyMix(voice.source, request);
    // Needs the buffer attached, since the offset is a position within it. A sound that gains a
    // voice 2.5 seconds into its clock is heard from there, not from the top.
    alSourcef(voice.source, AL_SEC_OFFSET, static_cast<float>(request.time));
    if (ShouldRun(request)) alSourcePlay(voice.source);
}

void AudioDevice::Backend::Refresh(Voice& voice, const VoiceRequest& request) {
    ApplyMix(voice.source, request);
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // A voice that reached its end a little before the sound's own clock stays stopped; it is
    // never restarted from the top.
    if (ShouldRun(request)) {
        // Paused voices were held by an earlier Refresh or by SetPaused; initial ones were started
        // while their request was not meant to run.
        if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(voice.source);
    } else if (state == AL_PLAYING) {
        alSourcePause(voice.source);
    }
}

// Stops first because a source's buffer cannot be changed while it plays. Detaching it lets
// DropUnusedBuffers delete the buffer later.
void AudioDevice::Backend::Silence(Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.playbackId = 0;
}

void AudioDevice::Backend::DropUnusedBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = buffers.erase(it);
        } else {
            ++it;
        }
    }
}

AudioDevice::AudioDevice(const AudioDeviceOptions& options) {
    // Kept local until setup succeeds. Returning early destroys it and leaves backend_ null, which
    // the other methods treat as silent.
    auto backend = std::make_unique<Backend>();
    const char* name = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
    backend->device = alcOpenDevice(name);
    if (backend->device) backend->context = alcCreateContext(backend->device, nullptr);
    if (!backend->context || !alcMakeContextCurrent(backend->context)) {
        std::string which = options.deviceName.empty()
                                ? "the default sound device"
                                : "sound device '" + options.deviceName + "'";
        Log::Warning("[audio] " + which + " could not be opened; the game runs without sound");
        return;  // the partly opened backend closes itself
    }

    // Gain arrives with distance already applied, so OpenAL's own attenuation and Doppler shift
    // are turned off to avoid counting them twice.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0.0f);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    // Extension queries need a current context, hence after alcMakeContextCurrent.
    backend->floatFormats = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;

    alGetError();
    for (int i = 0; i < options.maxVoices; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out of sources is not fatal: the pool keeps those already created, and the
        // allocator below is sized to that number rather than to maxVoices.
        if (alGetError() != AL_NO_ERROR) {
            Log::Info("[audio] " + std::to_string(i) + " voices available, fewer than asked");
            break;
        }
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        backend->voices.push_back({source, 0});
    }
    backend->allocator = VoiceAllocator(static_cast<int>(backend->voices.size()));
    backend_ = std::move(backend);
}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::IsSilent() const {
    return backend_ == nullptr;
}

void AudioDevice::SetListenerPosition(Vec2 position) {
    if (backend_) listener_ = position;
}

void AudioDevice::Update(const AudioSystem& sceneAudio) {
    // Tested here as well as in the overload below, to spare collecting requests that would be
    // dropped.
    if (!backend_ || backend_->paused) return;
    std::vector<VoiceRequest> requests;
    sceneAudio.CollectVoices(listener_, requests);
    Update(requests);
}

void AudioDevice::Update(std::span<const VoiceRequest> requests) {
    if (!backend_ || backend_->paused) return;
    Backend& b = *backend_;

    std::vector<VoiceCandidate> candidates;
    candidates.reserve(requests.size());
    std::unordered_map<uint64_t, const VoiceRequest*> byId;
    byId.reserve(requests.size());
    for (const auto& r : requests) {
        // Paused sounds compete with gain 0, so audible ones are preferred when voices run short.
        candidates.push_back({r.playbackId, r.paused ? 0.0f : r.gain});
        // Points into `requests`, which outlives the map. If an id occurs twice, the first request
        // is kept.
        byId.emplace(r.playbackId, &r);
    }
    b.allocator.Assign(candidates);

    auto wanted = b.allocator.voices();
    for (size_t v = 0; v < b.voices.size(); ++v) {
        Backend::Voice& voice = b.voices[v];
        uint64_t want = wanted[v];
        // Same id means the sound keeps its voice and gets new mix values without a restart. When
        // both are 0 the voice is idle and nothing is done.
        if (voice.playbackId == want) {
            if (want) b.Refresh(voice, *byId.at(want));
            continue;
        }
        // The old sound must be stopped and detached before Start attaches another buffer to this
        // source.
        if (voice.playbackId) b.Silence(voice);
        if (want) b.Start(voice, *byId.at(want));
    }
    // Runs after the loop, when voices that lost their sound have let go of their buffers; OpenAL
    // refuses to delete a buffer still attached to a source.
    b.DropUnusedBuffers();
}

void AudioDevice::SetPaused(bool paused) {
    if (!backend_ || backend_->paused == paused) return;
    backend_->paused = paused;
    // Resuming needs nothing here: the next Update plays every paused voice that should run.
    if (!paused) return;
    // Update returns early while paused, so the voices have to be held here. Voices that have
    // already stopped are left alone, which keeps finished sounds from being resumed.
    for (auto& voice : backend_->voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) alSourcePause(voice.source);
    }
}

void AudioDevice::StopAll() {
    if (!backend_) return;
    for (auto& voice : backend_->voices) {
        if (voice.playbackId) backend_->Silence(voice);
    }
    // A fresh allocator forgets the old assignments, matching the voices just cleared. Cached
    // buffers are kept, so sounds requested again can start without a new upload.
    backend_->allocator = VoiceAllocator(static_cast<int>(backend_->voices.size()));
}

int AudioDevice::voiceCount() const {
    return backend_ ? static_cast<int>(backend_->voices.size()) : 0;
}

int AudioDevice::busyVoiceCount() const {
    if (!backend_) return 0;
    int busy = 0;
    for (const auto& voice : backend_->voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A voice can be assigned yet not counted: one whose buffer failed or whose sound has run
        // out is stopped. Paused voices do count.
        if (voice.playbackId && (state == AL_PLAYING || state == AL_PAUSED)) ++busy;
    }
    return busy;
}

}  // namespace qb
