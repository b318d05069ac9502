// The spectrum of a playing sound: a pure tone peaks in its own bin, pitch moves the peak, and
// requests the analysis cannot serve give zeros.
#include "platform/audio/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "audio_test_support.h"

namespace qb {
namespace {

// 64 bins from 128 samples at 44100 Hz: bin k is centred on k * 344.53 Hz.
constexpr float kBinHz = 44100.0f / 128.0f;

size_t PeakBin(const std::vector<float>& bins) {
    return static_cast<size_t>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

TEST(Spectrum, SineOnABinCentrePeaksThere) {
    for (int bin : {3, 10, 40}) {
        AudioClip sine = test::SineClip(bin * kBinHz, 0.5f);
        std::vector<float> bins(64);
        SpectrumRequest request;  // Blackman, channel 0
        request.time = 0.25;
        ASSERT_TRUE(ComputeSpectrum(sine, request, bins));
        EXPECT_EQ(PeakBin(bins), static_cast<size_t>(bin));
        EXPECT_NEAR(bins[static_cast<size_t>(bin)], 0.5f, 0.01f);
        // The Blackman window keeps the leak small a few bins away.
        EXPECT_LT(bins[static_cast<size_t>(bin + 4)], 0.001f);
    }
}

TEST(Spectrum, DoublePitchMovesThePeakAnOctaveUp) {
    AudioClip sine = test::SineClip(8 * kBinHz, 0.5f);
    std::vector<float> bins(64);
    SpectrumRequest request;
    request.time = 0.3;
    request.pitch = 2.0f;
    ASSERT_TRUE(ComputeSpectrum(sine, request, bins));
    EXPECT_EQ(PeakBin(bins), 16u);
}

TEST(Spectrum, LoopingSoundsWrapBeforeTheirStart) {
    AudioClip sine = test::SineClip(5 * kBinHz, 0.5f);
    std::vector<float> bins(64);
    SpectrumRequest request;  // at time 0 the analysed samples lie before the start
    ASSERT_TRUE(ComputeSpectrum(sine, request, bins));
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
    request.loop = true;
    ASSERT_TRUE(ComputeSpectrum(sine, request, bins));
    EXPECT_EQ(PeakBin(bins), 5u);
}

TEST(Spectrum, UnservableRequestsGiveZeros) {
    AudioClip sine = test::SineClip(1000.0f, 0.2f);
    SpectrumRequest request;
    request.time = 0.1;
    std::vector<float> oddSize(100, 1.0f), tooSmall(32, 1.0f), ok(64, 1.0f);
    EXPECT_FALSE(ComputeSpectrum(sine, request, oddSize));
    EXPECT_FALSE(ComputeSpectrum(sine, request, tooSmall));
    EXPECT_FALSE(ComputeSpectrum(AudioClip(), request, ok));
    request.channel = 1;  // a mono clip has no second channel
    EXPECT_FALSE(ComputeSpectrum(sine, request, ok));
    for (const auto* bins : {&oddSize, &tooSmall, &ok}) {
        EXPECT_TRUE(std::all_of(bins->begin(), bins->end(), [](float v) { return v == 0.0f; }));
    }
}

}  // namespace
}  // namespace qb
