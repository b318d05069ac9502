// The creature scenario actions on numbers a scenario author may get wrong: a contact count
// past what memory holds is refused with a message, and a wound far larger than its part paints
// at most the whole texture and returns.
#include "creatures/creature_scenario_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "creature_fixture.h"
#include "platform/harness/scenario_actions.h"

namespace qb::test {
namespace {

struct CreatureScenario : CreatureFixture {
    CreatureScenario() : context{scene, [] {}, [this](float s) { Frames(s); }} {
        RegisterCreatureScenarioActions();
    }
    std::string Run(const Json& action) {
        return ScenarioActions::Run(action["do"].get<std::string>(), context, action);
    }
    ScenarioContext context;
};

TEST(CreatureScenarioActions, ImpactContactPointsMustBeAFewWholeOnes) {
    struct Case {
        Json points;
        bool accepted;
    };
    const Case cases[] = {
        {2, true},
        {64, true},
        {0, false},
        {-1, false},
        {2147483648, false},  // 2^31: the count once wrapped into int and
                              // asked for 12 GB
        {4294967297, false},  // wraps to 1 in 32 bits
        {1.5, false},
        {"2", false},
    };
    for (const Case& c : cases) {
        CreatureScenario f;
        LivingBehaviour& part = f.AddPart("Part");
        const std::string failure = f.Run({{"do", "impact"},
                                           {"object", part.gameObject().number()},
                                           {"impulse", 10},
                                           {"points", c.points}});
        if (c.accepted) {
            EXPECT_EQ(failure, "") << c.points;
        } else {
            EXPECT_NE(failure.find("\"points\" must be an integer from 1 to 64"), std::string::npos)
                << c.points << " -> " << failure;
        }
    }
}

TEST(CreatureScenarioActions, HugeWoundsPaintAtMostTheWholeTextureAndReturn) {
    struct Case {
        const char* what;
        Vec2 offset;  // from the part's centre, in world units
        Json radius;
        size_t painted;
    };
    const size_t whole = 32 * 48;  // the fixture part's texture
    const Case cases[] = {
        {"huge radius at the centre", {0, 0}, {1e30, 1e30}, whole},
        {"huge radius from far away", {1e6f, -1e6f}, {1e30, 1e30}, whole},
        {"huge in one direction only", {0, 0}, {1e30, 1}, 2 * 32},  // rows -1 and 0
        {"normal radius far away", {1e6f, 1e6f}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
        CreatureScenario f;
        LivingBehaviour& part = f.AddPart("Part");
        const Vec2 at = part.transform().position() + c.offset;
        ASSERT_EQ(f.Run({{"do", "wound"},
                         {"object", part.gameObject().number()},
                         {"at", {at.x, at.y}},
                         {"radius", c.radius}}),
                  "")
            << c.what;
        EXPECT_EQ(part.woundBehaviour->paintedPixels.size(), c.painted) << c.what;
    }
}

}  // namespace
}  // namespace qb::test
