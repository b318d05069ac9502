// Camera shake: when a shake starts at all (setting, pause, distance from the view), that it
// moves the view while it lasts and puts it back exactly afterwards.
#include <gtest/gtest.h>

#include <optional>

#include "common/settings.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

// Each row of cases sets the shake setting and the pause, asks ShakeManager for one shake and
// watches whether the camera leaves the position it had just before. The row's last field says
// whether it should. Every row must then end exactly at that position. A separate test lets a
// shake overlap a one-finger pan and checks that only the pan remains.
struct ShakeCase {
    const char* name;
    bool settingOn;
    bool paused;
    bool checkDistance;
    Vec2 source;
    float duration;
    bool shakes;
};

class CameraShake : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(CameraShake, StartsOnlyWhenAllowedAndEndsAtRest) {
    const ShakeCase c = GetParam();
    ToolsFixture f;
    f.Frame();
    Settings::isCameraShakingEnabled = c.settingOn;
    if (c.paused) f.Pause();
    Vec2 rest = f.camera->transform().position();
    ShakeManager::Instance->Shake(1.5f, c.duration, c.checkDistance, c.source);
    bool moved = false;
    // One differing frame out of the ten is enough to count as a shake.
    for (int i = 0; i < 10; ++i) {
        f.Frame();
        if (f.camera->transform().position() != rest) moved = true;
    }
    EXPECT_EQ(moved, c.shakes);
    // Time runs again for the paused row, so the last check also catches a shake that was held
    // back and started late.
    if (c.paused) f.scene.time().timeScale = 1;
    f.Frames(c.duration + 0.2f);
    EXPECT_EQ(f.camera->transform().position(), rest);
}

// The near source lies about 3.6 units from the view's centre, inside the limit of 10; the far one
// lies 11 away. farUnchecked shakes from 500 units because its checkDistance is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraShake,
    ::testing::Values(ShakeCase{"near", true, false, true, {3, 2}, 0.5f, true},
                      ShakeCase{"far", true, false, true, {11, 0}, 0.5f, false},  // > 2 x size 5
                      ShakeCase{"farUnchecked", true, false, false, {500, 0}, 1.0f, true},
                      ShakeCase{"settingOff", false, false, false, {0, 0}, 0.5f, false},
                      ShakeCase{"paused", true, true, false, {0, 0}, 0.5f, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CameraShakeTest, ShakeDoesNotDriftAPanningView) {
    ToolsFixture f;
    f.Frame();
    ShakeManager::Instance->Shake(0.5f, 0.3f, false);
    f.Frame({ToolsFixture::ScreenFinger(1, TouchAction::Began, {640, 400})});
    // Ten steps of 14.4 px take the finger 144 px left, from 640 to 496. At 72 px per unit the
    // view must end 2 units to the right.
    for (int i = 1; i <= 10; ++i)
        f.Frame({ToolsFixture::ScreenFinger(1, TouchAction::Moved,
                                            {640 - 14.4f * static_cast<float>(i), 400})});
    f.Frame({ToolsFixture::ScreenFinger(1, TouchAction::Ended, {496, 400})});
    f.Frames(0.4f);
    EXPECT_NEAR(f.camera->transform().position().x, 2, 1e-3f);
    EXPECT_NEAR(f.camera->transform().position().y, 0, 1e-3f);
}

}  // namespace
}  // namespace qb::test
