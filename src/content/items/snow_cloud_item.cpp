// The snow cloud: a little winter cloud that hangs in the air where it is put (no gravity,
// thick air, no spinning, stopped when let go) and lets it snow in a wide band below it; the
// flakes settle on the ground and lie there a while. SnowParticleBehaviour
// widens the snowfall as the camera zooms out, so the snow keeps covering what is in view.
// Deleting the snowfall takes the cloud with it (ParticleParentDestroy).
#include "content/art/particle_art.h"
#include "content/art/snow_cloud_art.h"
#include "content/items/hold_where_released.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "world/particle_parent_destroy.h"
#include "world/physical_behaviour.h"
#include "world/snow_particle_behaviour.h"
#include "world/utility.h"

namespace qb {
namespace {

constexpr int kCloudId = 1038;
constexpr const char* kCloudName = "Snow Cloud";
constexpr float kSnowfallWidth = 6;   // world units, at the camera's starting zoom
constexpr float kSettledSeconds = 3;  // a flake on the ground lies this long, then fades

void AddSnowfall(GameObject& cloud) {
    GameObject& snowfall = cloud.scene().CreateObject("Snowfall", &cloud.transform());
    snowfall.transform().SetLocalPosition({0, -0.2f});
    auto& snow = snowfall.AddComponent<ParticleSystem>();
    snow.sprite = CachedPicture("effect/snowflake", [] { return PaintSnowflake(); }).sprite;
    snow.sortingOrder = 40;
    snow.main.startLifetime = {5, 7};
    snow.main.startSpeed = {0.4f, 0.9f};
    snow.main.startSize = {0.1f, 0.18f};
    snow.main.startRotation = {0, 360};
    snow.main.startAngularVelocity = {-60, 60};
    snow.main.gravityModifier = 0.02f;
    // Flakes fall on by themselves once they have left the cloud.
    snow.main.simulationSpace = SimulationSpace::World;
    snow.main.maxParticles = 600;
    snow.emission.rateOverTime = 40;
    snow.shape.shape = EmitterShape::Box;
    snow.shape.boxSize = {1, 0.2f};
    snow.shape.scale = {kSnowfallWidth, 1};
    snow.shape.rotation = 180;  // the box emits along its up: turn it to snow downwards
    snow.colorOverLifetime.enabled = true;
    snow.colorOverLifetime.color = Gradient(
        {{0, {1, 1, 1, 0}}, {0.1f, {1, 1, 1, 1}}, {0.85f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    // Flakes that reach the ground lie on it for a while instead of falling through.
    snow.collision.enabled = true;
    snow.collision.settleSeconds = kSettledSeconds;
    snowfall.AddComponent<ParticleParentDestroy>();

    auto& widen = cloud.AddComponent<SnowParticleBehaviour>();
    widen._camera = Utility::MainCamera(cloud.scene());
    widen.snowParticle = &snow;
    // Only ever widened: zooming in keeps the starting band.
    widen.minimumScale = kSnowfallWidth;
}

GameObject& BuildSnowCloud(Scene& scene) {
    const ItemPicture& picture =
        CachedPicture(ItemPictureKey(kCloudName), [] { return PaintSnowCloud(kCloudId); });
    ItemBody body;
    body.mass = 0.8f;
    body.drag = 2.5f;  // it drifts to a stop after a throw
    body.angularDrag = 5;
    body.gravityScale = 0;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.3f, 0.3f};
    body.sounds = {SoundMaterial::Cloth, ImpactStrength::Soft};
    body.floatage = 3;
    GameObject& cloud = scene.CreateObject(kCloudName);
    AddItemSprite(cloud, picture, 15);
    PhysicalBehaviour& physical = AddItemBody(cloud, body, picture);
    cloud.GetComponent<Rigidbody>()->SetFreezeRotation(true);
    physical.onDragEnded.AddListener(cloud.AddComponent<HoldWhereReleased>(),
                                     &HoldWhereReleased::Stop);
    AddSnowfall(cloud);
    return cloud;
}

}  // namespace

StarterItem SnowCloudItem() {
    StarterItem item;
    item.id = kCloudId;
    item.name = kCloudName;
    item.description = "A little winter cloud. It snows wherever you leave it.";
    item.picture = [] { return PaintSnowCloud(kCloudId); };
    item.build = BuildSnowCloud;
    return item;
}

}  // namespace qb
