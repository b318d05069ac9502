// The voice pool's policy: a cap on voices, the loudest sounds heard, the quietest (then
// oldest) stolen, and no ping-pong between sounds of about the same loudness.
#include "platform/audio/voice_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace qb {
namespace {

std::set<uint64_t> Heard(const VoiceAllocator& allocator) {
    std::set<uint64_t> ids;
    for (uint64_t id : allocator.voices())
        if (id) ids.insert(id);
    return ids;
}

TEST(VoiceAllocator, AThousandSoundsShareTheCapAndTheLoudestAreHeard) {
    VoiceAllocator allocator(32);
    std::vector<VoiceCandidate> sounds;
    for (uint64_t id = 1; id <= 1000; ++id) {
        // Loudness rises with id modulo 100, so the loudest are spread over the range.
        sounds.push_back({id, 0.001f * static_cast<float>(id % 100 + 1)});
    }
    allocator.Assign(sounds);
    EXPECT_EQ(allocator.busyCount(), 32);
    std::vector<VoiceCandidate> sorted = sounds;
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) {
        return a.audibility != b.audibility ? a.audibility > b.audibility : a.id > b.id;
    });
    std::set<uint64_t> expected;
    for (size_t i = 0; i < 32; ++i) expected.insert(sorted[i].id);
    EXPECT_EQ(Heard(allocator), expected);
}

TEST(VoiceAllocator, ANewSoundStealsTheQuietestThenTheOldest) {
    VoiceAllocator allocator(3);
    std::vector<VoiceCandidate> sounds{{1, 0.5f}, {2, 0.2f}, {3, 0.2f}};
    allocator.Assign(sounds);
    ASSERT_EQ(Heard(allocator), (std::set<uint64_t>{1, 2, 3}));

    // Equally quiet 2 and 3: the older (2) goes; a new sound wins the tie.
    sounds.push_back({4, 0.2f});
    allocator.Assign(sounds);
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{1, 3, 4}));

    // A new sound quieter than everything playing waits instead.
    sounds.push_back({5, 0.1f});
    allocator.Assign(sounds);
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{1, 3, 4}));

    // When a playing sound ends, the loudest waiting one gets its voice.
    std::erase_if(sounds, [](auto& s) { return s.id == 1; });
    allocator.Assign(sounds);
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{2, 3, 4}));
}

TEST(VoiceAllocator, AWaitingSoundMustBeClearlyLouderToComeBack) {
    VoiceAllocator allocator(1);
    allocator.Assign(std::vector<VoiceCandidate>{{1, 0.5f}});
    allocator.Assign(std::vector<VoiceCandidate>{{1, 0.5f}, {2, 0.6f}});  // new and louder
    ASSERT_EQ(Heard(allocator), (std::set<uint64_t>{2}));

    // 1 now waits: a little louder than 2 is not enough, well louder is.
    allocator.Assign(std::vector<VoiceCandidate>{{1, 0.7f}, {2, 0.6f}});
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{2}));
    allocator.Assign(std::vector<VoiceCandidate>{{1, 1.3f}, {2, 0.6f}});
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{1}));
}

TEST(VoiceAllocator, InaudibleSoundsNeverTakeAVoiceButKeepTheirs) {
    VoiceAllocator allocator(2);
    allocator.Assign(std::vector<VoiceCandidate>{{1, 0.0f}, {2, 0.3f}});
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{2}));
    // A sound that fades to nothing (or pauses) keeps its voice until someone needs it.
    allocator.Assign(std::vector<VoiceCandidate>{{2, 0.0f}});
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{2}));
    allocator.Assign(std::vector<VoiceCandidate>{{2, 0.0f}, {3, 0.1f}, {4, 0.1f}});
    EXPECT_EQ(Heard(allocator), (std::set<uint64_t>{3, 4}));
    allocator.Assign({});
    EXPECT_EQ(allocator.busyCount(), 0);
}

}  // namespace
}  // namespace qb
