// Fast and thin bodies do not pass through the ground or a thin wall, and bullets do not pass
// through a thin dynamic plank, although the world only runs Box2D's continuous pass in the
// steps that need it.
#include <gtest/gtest.h>

#include "physics_test_scene.h"

namespace qb::testing {
namespace {

using Tunnelling = PhysicsScene;

struct Shot {
    const char* what;
    bool ball;
    float size;  // ball diameter or box side
    Vec2 start, velocity;
    bool bullet;
    enum Target { Ground, ThinWall, DynamicPlank } target;
};

TEST_F(Tunnelling, FastAndBulletBodiesStopAtWhatTheyHit) {
    const Shot shots[] = {
        {"small box falling fast onto the ground",
         false,
         0.1f,
         {0, 3},
         {0, -60},
         false,
         Shot::Ground},
        {"small box thrown at a thin wall", false, 0.1f, {-3, 2}, {60, 0}, false, Shot::ThinWall},
        {"bullet ball shot at a thin wall", true, 0.05f, {-3, 2}, {200, 0}, true, Shot::ThinWall},
        {"bullet ball shot at a thin plank with a body",
         true,
         0.05f,
         {-3, 2},
         {200, 0},
         true,
         Shot::DynamicPlank},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.what);
        PhysicsSandbox s;
        s.Ground();
        if (shot.target == Shot::ThinWall) {
            GameObject& wall = s.scene.CreateObject("wall");
            wall.transform().SetPosition({0, 5});
            wall.AddComponent<BoxCollider>().SetSize({0.05f, 10});
        } else if (shot.target == Shot::DynamicPlank) {
            GameObject& plank = s.Box("plank", {0, 2}, {0.05f, 3});
            Body(plank).SetMass(1000);
            Body(plank).SetGravityScale(0);
            Body(plank).SetFreezeRotation(true);
        }
        GameObject& o = shot.ball ? s.Ball("shot", shot.start, shot.size / 2)
                                  : s.Box("shot", shot.start, {shot.size, shot.size});
        Rigidbody& body = Body(o);
        if (shot.bullet) body.SetCollisionDetection(CollisionDetectionMode::Continuous);
        body.SetVelocity(shot.velocity);
        s.Steps(5);  // each reaches its target within three steps
        if (shot.target == Shot::Ground)
            EXPECT_GT(body.position().y, 0.0f);
        else
            EXPECT_LT(body.position().x, 0.0f);
    }
}

}  // namespace
}  // namespace qb::testing
