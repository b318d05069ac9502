// The blade dump field: the numbers of the bodies a blade is stuck in, in the order it pierced
// them, and whether it has locked; both follow the blade as it goes in, locks and is pulled out.
#include <gtest/gtest.h>

#include "platform/harness/scenario_actions.h"
#include "sharp_fixture.h"
#include "weapons/sharp_scenario_actions.h"

namespace qb::test {
namespace {

struct SharpDumpFixture : SharpFixture {
    SharpDumpFixture() {
        static const bool registered = [] {
            RegisterSharpScenarioActions();
            return true;
        }();
        (void)registered;
    }
    static Json DumpOf(const Component& c) {
        Json record;
        for (const auto& field : ScenarioActions::ObjectFields()) field(c.gameObject(), record);
        return record["sharp"];
    }
    static Json Sharp(std::vector<int> stuckIn, bool locked) {
        return {{"stuckIn", stuckIn}, {"locked", locked}};
    }
};

TEST(SharpDumpTest, ShowsTheBodyItIsStuckInAndTheLockOnceItsSharpnessTimeHasPassed) {
    SharpDumpFixture f;
    LivingBehaviour& part = f.AddTargetPart(1);
    SharpBehaviour& blade = f.AddBlade();
    EXPECT_EQ(SharpDumpFixture::DumpOf(blade), SharpDumpFixture::Sharp({}, false));
    EXPECT_FALSE(SharpDumpFixture::DumpOf(part).contains("sharp")) << "only on blades";
    f.Throw(blade, 3);
    f.Frames(0.2f);
    const int number = part.gameObject().number();
    EXPECT_EQ(SharpDumpFixture::DumpOf(blade), SharpDumpFixture::Sharp({number}, false));
    f.Frames(0.8f);  // past the longest sharpness time, 0.7 s
    EXPECT_EQ(SharpDumpFixture::DumpOf(blade), SharpDumpFixture::Sharp({number}, true));
}

TEST(SharpDumpTest, ASkeweringSpearListsBothBodiesAndDropsTheOnePulledOutOf) {
    SharpDumpFixture f;
    LivingBehaviour& near = f.AddTargetPart(0.7f, 8);
    LivingBehaviour& far = f.AddTargetPart(1.05f, 8);
    SharpBehaviour& spear = f.AddBlade({{0, 0}, 1.0f, {-0.8f, 0.8f}});
    spear.sharpnessLimit = {10, 10};  // stays free for the pull
    f.Throw(spear, 4);
    f.Frames(0.5f);
    const int nearNumber = near.gameObject().number();
    EXPECT_EQ(SharpDumpFixture::DumpOf(spear),
              SharpDumpFixture::Sharp({nearNumber, far.gameObject().number()}, false));
    for (int i = 0; i < 150 && spear.jointsList.size() == 2; ++i) {
        f.Throw(spear, -1);
        f.scene.Frame(1.0f / 50);
    }
    f.Throw(spear, 0);
    f.Frames(0.1f);
    EXPECT_EQ(SharpDumpFixture::DumpOf(spear), SharpDumpFixture::Sharp({nearNumber}, false));
}

}  // namespace
}  // namespace qb::test
