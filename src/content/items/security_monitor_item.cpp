// The security monitor: a monitor with a camera built in. The camera, a child looking at the
// monitor's own surroundings, draws into a picture with the window's proportions and about the
// glass's pixel size (RendererScreenSize), which the screen shows scaled to fit the glass
// (FitSpriteToSize); it draws only while the monitor is in view. Pointing at itself, it
// shows the monitor inside the monitor inside the monitor. Without a window (headless) the
// screen stays dark.
#include "content/art/security_monitor_art.h"
#include "content/items/fit_sprite_to_size.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "world/renderer_screen_size.h"

namespace qb {
namespace {

constexpr int kMonitorId = 1040;
constexpr const char* kMonitorName = "Security Monitor";

GameObject& BuildMonitor(Scene& scene) {
    const ItemPicture& picture = CachedPicture(ItemPictureKey(kMonitorName),
                                               [] { return PaintSecurityMonitor(kMonitorId); });
    ItemBody body;
    body.mass = 8;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Hard};
    body.floatage = 0.9f;
    GameObject& monitor = scene.CreateObject(kMonitorName);
    SpriteRenderer& casing = AddItemSprite(monitor, picture);
    AddItemBody(monitor, body, picture);

    SpriteRenderer& screenRenderer = AddMonitorScreen(monitor, casing, MonitorScreenRect());

    GameObject& lens = scene.CreateObject("Camera", &monitor.transform());
    auto& camera = lens.AddComponent<Camera>();
    camera.orthographicSize = 2.5f;
    camera.depth = -1;  // drawn before the main view, which then shows the result
    camera.backgroundColor = {0.08f, 0.12f, 0.12f, 1};

    auto& feed = monitor.AddComponent<RendererScreenSize>();
    feed._camera = &camera;
    feed.meshRenderer = &screenRenderer;
    // The picture glows like a screen: not darkened by the night.
    MaterialPtr unlit = Material::Create();
    unlit->lit = false;
    feed.materialSource = unlit;
    return monitor;
}

}  // namespace

StarterItem SecurityMonitorItem() {
    StarterItem item;
    item.id = kMonitorId;
    item.name = kMonitorName;
    item.description = "Shows a live picture of what is around it, itself included.";
    item.picture = [] { return PaintSecurityMonitor(kMonitorId); };
    item.build = BuildMonitor;
    return item;
}

}  // namespace qb
