// Which sounds get one of a fixed number of voices. Only sounds that play take a voice, so a
// thousand objects with a source each cost nothing while silent; when more sounds play than
// there are voices the quietest lose theirs and go on as silent clocks (see AudioPlayback).
//
// Rules, applied once per frame to that frame's candidates:
//   - a sound keeps its voice for as long as it is asked for;
//   - free voices go to waiting sounds, loudest first (then newest);
//   - with no voice free, a waiting sound takes the voice of the quietest playing sound (the
//     oldest among equally quiet ones) if it is louder; a sound that has only just started wins
//     a tie, while a sound that already waited a frame must be clearly louder (kRegainMargin),
//     so two sounds of about the same loudness never trade a voice back and forth;
//   - a sound with no audible gain never takes a voice.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

namespace qb {

struct VoiceCandidate {
    uint64_t id = 0;       // larger = started later
    float audibility = 0;  // final gain
};

class VoiceAllocator {
  public:
    static constexpr float kRegainMargin = 2.0f;

    explicit VoiceAllocator(int voiceCount);

    // Reassigns the voices for this frame's candidates (ids must be unique and non-zero).
    void Assign(std::span<const VoiceCandidate> candidates);

    // The sound each voice plays, 0 for an idle voice.
    std::span<const uint64_t> voices() const { return voices_; }
    int busyCount() const;

  private:
    std::vector<uint64_t> voices_;
    std::vector<float> audibility_;
    std::unordered_set<uint64_t> waiting_;  // sounds that wanted a voice last frame and got none
};

}  // namespace qb
