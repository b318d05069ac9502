// The house advert follows the provider protocol: callbacks only from Poll, shown before closed
// in separate frames, close after the real-time delay, and refusals when nothing is loaded.
#include "platform/services/house_advert_provider.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

class HouseAdvertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        provider.SetListener({
            .onInitialized = [this] { events.push_back("initialized"); },
            .onLoaded = [this] { events.push_back("loaded"); },
            .onShown = [this] { events.push_back("shown"); },
            .onFailedToShow = [this](const std::string&) { events.push_back("failed to show"); },
            .onClosed =
                [this](bool completed) { events.push_back(completed ? "closed" : "skipped"); },
        });
    }
    HouseAdvertProvider provider{0.5f};
    std::vector<std::string> events;
};

TEST_F(HouseAdvertTest, LoadShowCloseSequence) {
    provider.Initialize();
    provider.Load();
    EXPECT_TRUE(events.empty());  // nothing happens outside Poll
    provider.Poll(0.016f);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "loaded"}));
    ASSERT_TRUE(provider.CanShow());

    provider.Show();
    EXPECT_FALSE(provider.CanShow());
    EXPECT_TRUE(provider.IsShowing());
    provider.Poll(10.0f);  // a long frame still delivers "shown" before any close
    EXPECT_EQ(events.back(), "shown");
    provider.Poll(0.3f);
    EXPECT_EQ(events.back(), "shown");
    provider.Poll(0.3f);  // 0.6 s of real time since shown
    EXPECT_EQ(events.back(), "closed");
    EXPECT_FALSE(provider.IsShowing());
    EXPECT_FALSE(provider.CanShow());  // each load is shown once
}

TEST_F(HouseAdvertTest, ShowWithoutLoadOrTwiceFails) {
    provider.Show();
    provider.Poll(0.016f);
    EXPECT_EQ(events, std::vector<std::string>{"failed to show"});

    provider.Load();
    provider.Show();
    provider.Show();
    provider.Poll(0.016f);
    EXPECT_EQ(events,
              (std::vector<std::string>{"failed to show", "loaded", "shown", "failed to show"}));
}

TEST_F(HouseAdvertTest, CallbacksMayRequestTheNextAdvert) {
    // The pacing preloads the next advert when one closes.
    provider.SetListener({.onLoaded = [this] { events.push_back("loaded"); },
                          .onClosed =
                              [this](bool) {
                                  events.push_back("closed");
                                  provider.Load();
                              }});
    provider.Load();
    provider.Show();
    for (int frame = 0; frame < 60; ++frame) provider.Poll(0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "closed", "loaded"}));
    EXPECT_TRUE(provider.CanShow());
}

TEST(AdvertProviders, HouseSetFillsBothSlots) {
    AdvertProviders providers = MakeHouseAdvertProviders();
    ASSERT_TRUE(providers.primary);
    ASSERT_TRUE(providers.fallback);
    providers.fallback->Load();
    providers.Poll(0.016f);
    EXPECT_TRUE(providers.fallback->CanShow());
    EXPECT_FALSE(providers.primary->CanShow());
}

}  // namespace
}  // namespace qb
