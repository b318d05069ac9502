// The camera item: a small video camera and the monitor that shows what it sees. The camera's
// lens is a child camera detached when the item is created; it draws into a 512 x 512 picture
// whose proportions follow the monitor's screen, so the view is not stretched on the glass.
// The monitor is dropped beside the camera as an object of its own. Without a window (headless)
// the screen stays dark.
#include "content/items/camera_item.h"

#include "content/art/camera_item_art.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_picture.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tools/camera_behaviour.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

constexpr int kCameraId = 6000;
constexpr const char* kCameraName = "Camera";

GameObject& BuildMonitor(Scene& scene, Transform& parent) {
    const ItemPicture& picture =
        CachedPicture("item/Camera Monitor", [] { return PaintCameraMonitor(kCameraId + 1); });
    ItemBody body;
    body.mass = 4;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.5f, 0.05f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Hard};
    GameObject& monitor = scene.CreateObject("Camera Monitor", &parent);
    SpriteRenderer& casing = AddItemSprite(monitor, picture);
    AddItemBody(monitor, body, picture);

    AddMonitorScreen(monitor, casing, CameraMonitorScreenRect());
    return monitor;
}

GameObject& BuildCamera(Scene& scene) {
    const ItemPicture& picture =
        CachedPicture(ItemPictureKey(kCameraName), [] { return PaintCameraItem(kCameraId); });
    ItemBody body;
    body.mass = 1.5f;
    body.shape = ItemShape::Hull();
    body.surface = {0.8f, 0.5f, 0.05f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Hard};
    body.floatage = 0.8f;
    GameObject& item = scene.CreateObject(kCameraName);
    AddItemSprite(item, picture);
    AddItemBody(item, body, picture);

    GameObject& lens = scene.CreateObject("Lens", &item.transform());
    auto& camera = lens.AddComponent<Camera>();
    camera.orthographicSize = 2.5f;
    camera.depth = -1;  // drawn before the main view, which then shows the result
    camera.backgroundColor = {0.1f, 0.13f, 0.17f, 1};
    const Rect glass = CameraMonitorScreenRect();
    camera.aspect = glass.width / glass.height;

    GameObject& monitor = BuildMonitor(scene, item.transform());
    auto& feed = item.AddComponent<CameraBehaviour>();
    feed._camera = &camera;
    feed.monitor = &monitor;
    feed.monitorMeshRenderer =
        monitor.transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
    return item;
}

}  // namespace

StarterItem CameraItem() {
    StarterItem item;
    item.id = kCameraId;
    item.name = kCameraName;
    item.description = "A video camera with its own monitor: point it anywhere and watch.";
    item.category = ItemCategory::Energetic;
    item.picture = [] { return PaintCameraItem(kCameraId); };
    item.build = BuildCamera;
    return item;
}

void RegisterCameraItemCatalogue() {
    RegisterStarterItem(CameraItem());
}

}  // namespace qb
