// The audio arithmetic and the mixer: decibel conversions, attenuation and pan by distance to
// the camera, and how a group's volume and pitch combine with a source's own.
#include "platform/audio/audio_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "audio_test_support.h"
#include "platform/audio/audio_mixer.h"

namespace qb {
namespace {

TEST(AudioMath, DecibelConversionsMatchTheSettingsFormula) {
    struct Case {
        float linear;
        float decibels;
    };
    // The volume slider stores a linear value and the mixer gets 20 * log10(value).
    const Case cases[] = {
        {1.0f, 0.0f}, {0.1f, -20.0f}, {0.5f, -6.0206f}, {0.01f, -40.0f}, {10.0f, 20.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(LinearToDecibels(c.linear), c.decibels, 1e-3f) << c.linear;
        EXPECT_NEAR(DecibelsToLinear(c.decibels), c.linear, 1e-4f) << c.decibels;
    }
}

TEST(AudioMath, SilenceIsTheMinus80Floor) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float silent : {0.0f, -0.5f, nan}) EXPECT_EQ(LinearToDecibels(silent), kMinDecibels);
    EXPECT_EQ(DecibelsToLinear(kMinDecibels), 0.0f);
    EXPECT_EQ(DecibelsToLinear(-200.0f), 0.0f);
    EXPECT_EQ(DecibelsToLinear(nan), 0.0f);
    // Very quiet but not silent values stay above the floor, loud ones are capped at +20 dB.
    EXPECT_GT(DecibelsToLinear(-79.0f), 0.0f);
    EXPECT_EQ(LinearToDecibels(1000.0f), kMaxDecibels);
}

TEST(AudioMath, AttenuationIsFullInsideMinDistanceThenInverse) {
    EXPECT_FLOAT_EQ(DistanceAttenuation(0.0f, 5.0f, 500.0f), 1.0f);
    EXPECT_FLOAT_EQ(DistanceAttenuation(5.0f, 5.0f, 500.0f), 1.0f);
    EXPECT_FLOAT_EQ(DistanceAttenuation(10.0f, 5.0f, 500.0f), 0.5f);
    EXPECT_FLOAT_EQ(DistanceAttenuation(50.0f, 5.0f, 500.0f), 0.1f);
    // No further drop beyond the maximum distance.
    EXPECT_FLOAT_EQ(DistanceAttenuation(5000.0f, 5.0f, 500.0f), 0.01f);
}

TEST(AudioMath, SpatialMixFollowsTheCameraInXAndY) {
    const Vec2 camera{100.0f, 50.0f};
    // Flat sounds ignore position entirely.
    SpatialMix flat = SpatialMixAt({400.0f, 50.0f}, camera, 0.0f, 5.0f, 500.0f);
    EXPECT_FLOAT_EQ(flat.gain, 1.0f);
    EXPECT_FLOAT_EQ(flat.pan, 0.0f);

    SpatialMix right = SpatialMixAt({120.0f, 50.0f}, camera, 1.0f, 5.0f, 500.0f);
    SpatialMix left = SpatialMixAt({80.0f, 50.0f}, camera, 1.0f, 5.0f, 500.0f);
    SpatialMix above = SpatialMixAt({100.0f, 70.0f}, camera, 1.0f, 5.0f, 500.0f);
    EXPECT_FLOAT_EQ(right.gain, 0.25f);
    EXPECT_GT(right.pan, 0.9f);
    EXPECT_FLOAT_EQ(left.pan, -right.pan);
    // Distance counts in y too, but a sound straight above is centred.
    EXPECT_FLOAT_EQ(above.gain, 0.25f);
    EXPECT_FLOAT_EQ(above.pan, 0.0f);

    // Half-positional sounds blend the two.
    SpatialMix half = SpatialMixAt({120.0f, 50.0f}, camera, 0.5f, 5.0f, 500.0f);
    EXPECT_FLOAT_EQ(half.gain, 0.625f);
    EXPECT_FLOAT_EQ(half.pan, right.pan * 0.5f);

    // Passing through the camera pans smoothly rather than flipping sides.
    EXPECT_LT(std::fabs(SpatialMixAt({100.5f, 50.0f}, camera, 1.0f, 5.0f, 500.0f).pan), 0.11f);
}

TEST(AudioMixer, ExposedVolumesScaleTheirGroupOnly) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.SetFloat("EffectsVolume", LinearToDecibels(0.1f)));
    EXPECT_TRUE(mixer.SetFloat("UIVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("AmbientVolume", -80.0f));
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Effects), 0.1f, 1e-5f);
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::UI), 0.5f, 1e-4f);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Ambient), 0.0f);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 1.0f);
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Master), 1.0f);
    EXPECT_NEAR(*mixer.GetFloat("EffectsVolume"), -20.0f, 1e-4f);

    // Group x source.
    EXPECT_NEAR(CombinedGain(0.5f, mixer.GroupGain(AudioGroup::Effects)), 0.05f, 1e-6f);
}

TEST(AudioMixer, EffectsPitchMultipliesEffectSourcesOnly) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", 0.2f));  // slow motion at 20 %
    EXPECT_FLOAT_EQ(CombinedPitch(1.5f, mixer.GroupPitch(AudioGroup::Effects)), 0.3f);
    EXPECT_FLOAT_EQ(CombinedPitch(1.5f, mixer.GroupPitch(AudioGroup::UI)), 1.5f);
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", 0.0f));  // paused
    EXPECT_EQ(CombinedPitch(1.0f, mixer.GroupPitch(AudioGroup::Effects)), 0.0f);
    // Negative pitches halt rather than play backwards; extreme ones are capped.
    EXPECT_EQ(CombinedPitch(-1.0f, 1.0f), 0.0f);
    EXPECT_EQ(CombinedPitch(100.0f, 1.0f), kMaxPitch);
}

TEST(AudioMixer, RejectsUnknownNamesAndNonNumbers) {
    test::LogCapture log;
    AudioMixer mixer;
    EXPECT_FALSE(mixer.SetFloat("effectsvolume", -10.0f));
    EXPECT_FALSE(mixer.SetFloat("EffectsVolume", std::numeric_limits<float>::infinity()));
    EXPECT_FALSE(mixer.GetFloat("NoSuchParameter").has_value());
    EXPECT_EQ(*mixer.GetFloat("EffectsVolume"), 0.0f);
    EXPECT_EQ(log.CountContaining("[audio]"), 2);

    EXPECT_TRUE(mixer.SetFloat("EffectsVolume", 55.0f));
    EXPECT_EQ(*mixer.GetFloat("EffectsVolume"), kMaxDecibels);
    mixer.Reset();
    EXPECT_EQ(*mixer.GetFloat("EffectsVolume"), 0.0f);
    EXPECT_EQ(*mixer.GetFloat("EffectsPitch"), 1.0f);
}

}  // namespace
}  // namespace qb
