// The camera item's behaviour: its lens leaves the item when it is created and then follows
// it, the view grows with the item's scale, and the camera and monitor go when the item goes.
#include "tools/camera_behaviour.h"

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "tools_fixture.h"

namespace qb::test {
namespace {

struct CameraItem {
    ToolsFixture f;
    GameObject* item = nullptr;
    GameObject* lens = nullptr;
    GameObject* monitor = nullptr;
    CameraItem() {
        Scene::BuildScope build(f.scene);
        item = &f.Crate({2, 3});
        lens = &f.scene.CreateObject("Lens", &item->transform());
        auto& camera = lens->AddComponent<Camera>();
        camera.orthographicSize = 2;
        monitor = &f.scene.CreateObject("Monitor", &item->transform());
        auto& screen = monitor->AddComponent<SpriteRenderer>();
        auto& behaviour = item->AddComponent<CameraBehaviour>();
        behaviour._camera = &camera;
        behaviour.monitor = monitor;
        behaviour.monitorMeshRenderer = &screen;
    }
};

TEST(CameraBehaviourTest, LensLeavesTheItemFollowsItAndZoomsWithItsScale) {
    CameraItem c;
    c.f.Frame();
    auto* behaviour = c.item->GetComponent<CameraBehaviour>();
    EXPECT_EQ(c.lens->transform().parent(), nullptr);
    EXPECT_EQ(c.monitor->transform().parent(), nullptr);
    ASSERT_TRUE(behaviour->picture());
    EXPECT_EQ(behaviour->picture()->size().width, 512);
    EXPECT_EQ(c.lens->GetComponent<Camera>()->targetTexture, behaviour->picture());

    c.item->transform().SetPosition({-4, 5});
    c.item->GetComponent<Rigidbody>()->SetGravityScale(0);
    c.f.Frame();
    EXPECT_EQ(c.lens->transform().position(), c.item->transform().position());

    c.item->transform().SetLocalScale({-2, 3, 1});  // mirrored and larger
    c.f.Frame();
    EXPECT_FLOAT_EQ(c.lens->GetComponent<Camera>()->orthographicSize, 5.0f);  // (2 + 3) / 2 x 2
}

TEST(CameraBehaviourTest, DestroyingTheItemTakesItsCameraAndMonitor) {
    CameraItem c;
    c.f.Frame();
    int lens = c.lens->number(), monitor = c.monitor->number();
    c.f.scene.Destroy(*c.item);
    c.f.Frame();
    EXPECT_EQ(c.f.scene.FindByNumber(lens), nullptr);
    EXPECT_EQ(c.f.scene.FindByNumber(monitor), nullptr);
}

}  // namespace
}  // namespace qb::test
