// String lights: a strand of bulbs hung between two brass hooks. The hooks are the physical
// parts (each with its own body, staying where they are put), joined by a rope as long as the
// strand; the strand itself is a glowing line drawn between them on the item's root.
// StringLightsColor picks the colour when the lights appear. Deleting either hook takes the
// whole strand with it (DeleteParentOnDestroy), and the root speaks for the item through an
// ObjectMediator.
#include "content/art/string_lights_art.h"
#include "content/items/hanging_strand.h"
#include "content/items/hold_where_released.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "world/delete_parent_on_destroy.h"
#include "world/object_mediator.h"
#include "world/physical_behaviour.h"
#include "world/string_lights_color.h"

namespace qb {
namespace {

constexpr int kLightsId = 1035;
constexpr const char* kLightsName = "String Lights";
constexpr float kSpan = 3;             // hook to hook when spawned, world units
constexpr float kStrandLength = 3.3f;  // a little slack, so it droops
// The colours a strand can pick, and how strongly its glow is added over the dark bulbs.
const std::vector<Color> kGlowColours = {{1.0f, 0.32f, 0.28f, 1},
                                         {1.0f, 0.78f, 0.25f, 1},
                                         {0.35f, 0.9f, 0.45f, 1},
                                         {0.35f, 0.65f, 1.0f, 1},
                                         {0.9f, 0.45f, 1.0f, 1}};
constexpr float kGlowIntensity = 0.9f;

const ItemPicture& HookPicture() {
    return CachedPicture("string lights/hook", [] { return PaintStringLightHook(kLightsId); });
}

// The bulbs repeat once per world unit along the strand.
const TexturePtr& StripTexture() {
    static const TexturePtr texture = [] {
        TexturePtr strip = Texture::FromImage(PaintStringLightStrip(kLightsId));
        strip->SetWrapMode(WrapMode::Repeat);
        return strip;
    }();
    return texture;
}

PhysicalBehaviour& AddHook(GameObject& root, const char* name, float x) {
    GameObject& hook = root.scene().CreateObject(name, &root.transform());
    hook.transform().SetLocalPosition({x, 0});
    AddItemSprite(hook, HookPicture(), 11);
    // The hooks stay where they are put, as if screwed into a wall, until dragged elsewhere.
    ItemBody body;
    body.mass = 0.2f;
    body.gravityScale = 0;
    body.drag = 4;
    body.shape = ItemShape::Box({0.25f, 0.25f});
    body.surface = {1, 0.5f, 0.1f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Soft};
    body.floatage = 0.8f;
    PhysicalBehaviour& physical = AddItemBody(hook, body, HookPicture());
    hook.GetComponent<Rigidbody>()->SetFreezeRotation(true);
    physical.onDragEnded.AddListener(hook.AddComponent<HoldWhereReleased>(),
                                     &HoldWhereReleased::Stop);
    hook.AddComponent<DeleteParentOnDestroy>();
    return physical;
}

GameObject& BuildStringLights(Scene& scene) {
    GameObject& root = scene.CreateObject(kLightsName);
    PhysicalBehaviour& left = AddHook(root, "Hook", -kSpan * 0.5f);
    PhysicalBehaviour& right = AddHook(root, "Hook", kSpan * 0.5f);
    auto& rope = left.gameObject().AddComponent<DistanceJoint>();
    rope.SetConnectedBody(right.gameObject().GetComponent<Rigidbody>());
    rope.SetMaxDistanceOnly(true);
    rope.SetDistance(kStrandLength);
    root.AddComponent<ObjectMediator>().mainObject = &left;

    auto& line = root.AddComponent<LineRenderer>();
    line.texture = StripTexture();
    line.textureMode = LineTextureMode::Tile;
    line.startWidth = line.endWidth = 0.5f;
    line.sortingOrder = 10;
    MaterialPtr glow = Material::Create("Quobble/LineGlow");
    glow->lit = false;  // the bulbs shine in the dark
    line.SetSharedMaterial(glow);
    auto& strand = root.AddComponent<HangingStrand>();
    strand.from = &left.gameObject();
    strand.to = &right.gameObject();
    strand.line = &line;
    strand.length = kStrandLength;
    strand.endOffset = StringLightStrandEndOffset();  // the wire rests in the hooks' curls

    auto& colour = root.AddComponent<StringLightsColor>();
    colour.colors = kGlowColours;
    colour.lineRenderer = &line;
    colour.intensity = kGlowIntensity;
    return root;
}

}  // namespace

StarterItem StringLightsItem() {
    StarterItem item;
    item.id = kLightsId;
    item.name = kLightsName;
    item.description = "A strand of twinkly bulbs that picks its own colour.";
    item.picture = [] {
        return PaintStringLightsPreview(kLightsId, kGlowColours[1] * kGlowIntensity);
    };
    item.build = BuildStringLights;
    return item;
}

}  // namespace qb
