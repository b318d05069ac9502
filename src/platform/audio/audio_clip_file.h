// Sound files <-> clips, through libsndfile: decodes WAV, OGG/Vorbis, FLAC and MP3 (as far as
// the installed libsndfile supports them) from memory or from a local file, and encodes a clip
// as 16-bit WAV bytes. Bad data never throws: the result is an empty clip, a tagged log line
// and, when the caller asks for it, the reason as text (the music player shows it).
//
// Files decoded as 16-bit or narrower PCM stay 16-bit; every other encoding becomes float.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace qb {

// Decodes a whole sound file held in memory. `name` names the clip and the log line.
AudioClip DecodeAudioClip(std::span<const uint8_t> bytes, std::string name,
                          std::string* error = nullptr);

// Decodes a local file. Only a regular file is read: a device, pipe or folder is refused
// before anything is read from it, so a path from a shared file cannot make the game block
// on a pipe or read a device.
AudioClip LoadAudioClipFile(const std::filesystem::path& path, std::string* error = nullptr);

// Loads "file://" followed by an absolute local path, the address form contraptions save.
// Any other scheme, a host part or a relative path is refused.
AudioClip LoadAudioClipUrl(std::string_view url, std::string* error = nullptr);

// A 16-bit PCM WAV file of the clip (float samples are clipped to -1..1); empty for an empty
// clip. Writing the bytes to disk is the caller's business, so it can be atomic.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace qb
