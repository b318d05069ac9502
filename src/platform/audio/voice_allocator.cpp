/*
 * Shares a fixed set of voice slots among the sounds of one frame. Assign first refreshes or
 * clears the slots held since the previous call, then places the remaining audible candidates from
 * loudest to quietest, and finally replaces waiting_, which the next call reads to tell new sounds
 * from those already passed over. voices_ and audibility_ are parallel arrays indexed by slot, and
 * id 0 marks an idle slot.
 */
#include "platform/audio/voice_allocator.h"

#include <algorithm>
#include <unordered_map>

namespace qb {

// A negative count gives zero voices. audibility_ takes its size from voices_, so voices_ must
// stay declared first.
VoiceAllocator::VoiceAllocator(int voiceCount)
    : voices_(static_cast<size_t>(std::max(0, voiceCount)), 0), audibility_(voices_.size(), 0.0f) {}

int VoiceAllocator::busyCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](uint64_t id) { return id != 0; }));
}

void VoiceAllocator::Assign(std::span<const VoiceCandidate> candidates) {
    std::unordered_map<uint64_t, float> requested;
    requested.reserve(candidates.size());
    for (const auto& c : candidates) requested.emplace(c.id, c.audibility);

    // Sounds still asked for keep their voice; the others free it.
    std::unordered_set<uint64_t> voiced;
    for (size_t v = 0; v < voices_.size(); ++v) {
        auto it = voices_[v] ? requested.find(voices_[v]) : requested.end();
        if (it == requested.end()) {
            voices_[v] = 0;
            audibility_[v] = 0;
        } else {
            audibility_[v] = it->second;
            voiced.insert(voices_[v]);
        }
    }

    std::vector<VoiceCandidate> waiting;
    for (const auto& c : candidates) {
        // The loudness test applies only to sounds without a voice; one that holds a voice keeps
        // it even at audibility 0, though it is then easily displaced.
        if (!voiced.contains(c.id) && c.audibility > 0) waiting.push_back(c);
    }
    std::sort(waiting.begin(), waiting.end(), [](const VoiceCandidate& a, const VoiceCandidate& b) {
        return a.audibility != b.audibility ? a.audibility > b.audibility : a.id > b.id;
    });

    std::unordered_set<uint64_t> stillWaiting;
    for (const auto& c : waiting) {
        auto freeVoice = std::find(voices_.begin(), voices_.end(), uint64_t{0});
        size_t target = voices_.size();
        if (freeVoice != voices_.end()) {
            target = static_cast<size_t>(freeVoice - voices_.begin());
        } else if (!voices_.empty()) {
            size_t victim = 0;
            for (size_t v = 1; v < voices_.size(); ++v) {
                bool quieter = audibility_[v] < audibility_[victim];
                bool asQuietButOlder =
                    audibility_[v] == audibility_[victim] && voices_[v] < voices_[victim];
                if (quieter || asQuietButOlder) victim = v;
            }
            bool fresh = !waiting_.contains(c.id);
            // With the victim at 0.25, a fresh sound also wins at exactly 0.25 if its id is
            // larger, while one that waited last frame needs more than 0.5.
            bool wins = fresh ? c.audibility > audibility_[victim] ||
                                    (c.audibility == audibility_[victim] && c.id > voices_[victim])
                              : c.audibility > audibility_[victim] * kRegainMargin;
            if (wins) {
                // The displaced sound counts as waiting, so next frame it must beat the margin to
                // return.
                stillWaiting.insert(voices_[victim]);
                target = victim;
            }
        }
        // No slot was won, which is also the outcome for every waiting sound when there are zero
        // voices.
        if (target == voices_.size()) {
            stillWaiting.insert(c.id);
            continue;
        }
        voices_[target] = c.id;
        audibility_[target] = c.audibility;
    }
    waiting_ = std::move(stillWaiting);
}

}  // namespace qb
