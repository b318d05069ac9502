// Spawning an item from the inventory and undoing it gives back the world it was spawned into:
// no object, body or sequence of it stays behind, however many times it is done. Items that
// come apart after spawning (a pile whose bricks are let go, a creature whose parts hang under
// a bodiless root) are the ones that could leave something.
#include <gtest/gtest.h>

#include <memory>

#include "content/creatures/creature_catalogue.h"
#include "content/scenes/register_content.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/physics_world_state.h"
#include "world/action_manager.h"
#include "world/item_catalogue.h"
#include "world/spawn_manager.h"
#include "world/utility.h"
#include "world/world_services.h"

namespace qb {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWoodenCrateId = 1000;
constexpr int kLooseBricksId = 1037;

struct WorldCount {
    size_t objects = 0, bodies = 0, joints = 0, sequences = 0;
    bool operator==(const WorldCount&) const = default;
};

WorldCount Count(Scene& scene) {
    b2World& world = scene.System<PhysicsWorld>().state().world();
    return {scene.objects().size(), static_cast<size_t>(world.GetBodyCount()),
            static_cast<size_t>(world.GetJointCount()), scene.sequences().size()};
}

void PrintTo(const WorldCount& c, std::ostream* out) {
    *out << c.objects << " objects, " << c.bodies << " bodies, " << c.joints << " joints, "
         << c.sequences << " sequences";
}

TEST(SpawnUndoCycles, EachCycleLeavesTheWorldAsItWas) {
    RegisterContent();
    for (int itemId : {kLooseBricksId, kAppleId, kWoodenCrateId}) {
        SCOPED_TRACE("item " + std::to_string(itemId));
        auto scene = std::make_unique<Scene>("undo-cycles", 1);
        {
            Scene::BuildScope build(*scene);
            CreateWorldServices(*scene, {.modFolder = "no-such-folder"});
            GameObject& ground = scene->CreateObject("Ground");
            ground.transform().SetPosition({0, -0.5f});
            ground.AddComponent<BoxCollider>().SetSize({100, 1});
        }
        for (int i = 0; i < 3; ++i) scene->Frame(kFrame);
        const ItemData* item = ItemCatalogue::Find(itemId);
        ASSERT_TRUE(item);
        const WorldCount before = Count(*scene);
        for (int cycle = 0; cycle < 4; ++cycle) {
            Utility::SetPointerWorldOverride(Vec2{0, 1.5f});
            SpawnManager::Instance->Select(*item);
            ASSERT_TRUE(SpawnManager::Instance->Spawn());
            Utility::SetPointerWorldOverride(std::nullopt);
            // Long enough for every first frame: packs let go, creatures stand up.
            for (int i = 0; i < 30; ++i) scene->Frame(kFrame);
            ActionManager::Instance->Undo();
            for (int i = 0; i < 3; ++i) scene->Frame(kFrame);
            EXPECT_EQ(Count(*scene), before) << "after cycle " << cycle + 1;
            EXPECT_TRUE(ActionManager::Instance->allObjects.empty());
        }
    }
}

}  // namespace
}  // namespace qb
