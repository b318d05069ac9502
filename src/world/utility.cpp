/*
 * Helpers that work on the scene they are handed or reach through an object. The pointer override
 * is the one value stored here, and it replaces the input and camera path in mousePosition. Wound
 * decals on clothing run from the garment's mask through SetDecal into the debris list, while
 * mirroring and wearing go through WorldLinks. A missing camera, mask or picture gives an empty
 * result, which callers have to expect.
 */
#include "world/utility.h"

#include <charconv>
#include <cmath>

#include "platform/codecs/image_decoder.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/current_ui.h"
#include "platform/ui/ui_context.h"
#include "world/action_manager.h"
#include "world/physical_behaviour.h"
#include "world/world_links.h"

namespace qb {
namespace Utility {

namespace {
// The one slot behind the setter, the getter and mousePosition. Being local to the function, it is
// built on the first call.
std::optional<Vec2>& Override() {
    static SceneStatic<std::optional<Vec2>> point;
    return point;
}
}  // namespace

void SetPointerWorldOverride(std::optional<Vec2> worldPoint) {
    Override() = worldPoint;
}
std::optional<Vec2> PointerWorldOverride() {
    return Override();
}

Camera* MainCamera(const Scene& scene) {
    std::vector<Camera*> cameras;
    scene.FindObjectsOfType(cameras);
    Camera* windowCamera = nullptr;
    for (Camera* camera : cameras) {
        // Tested before the tag, so a camera that draws to a texture is passed over even when it
        // is tagged as the main one.
        if (camera->targetTexture) continue;
        if (camera->gameObject().tag == "MainCamera") return camera;
        if (!windowCamera) windowCamera = camera;
    }
    return windowCamera;
}

Vec2 mousePosition(const Scene& scene) {
    // Comes before the input and camera checks, so an override works with neither present.
    if (Override()) return *Override();
    const Input* input = CurrentInput();
    Camera* camera = MainCamera(scene);
    if (!input || !camera) return {};
    return camera->ScreenToWorldPoint(input->PointerPosition());
}

bool IsPointerOverUIObject() {
    if (isHoldingUI) return true;
    const UiContext* ui = CurrentUi();
    return ui && ui->IsPointerOverUi();
}

float Impulse(std::span<const ContactPoint> contacts) {
    float largest = 0;
    for (const ContactPoint& point : contacts)
        if (!std::isnan(point.normalImpulse) && point.normalImpulse > largest)
            largest = point.normalImpulse;
    return largest;
}

void FlipObject(Transform& objectToFlip) {
    // A true answer means the whole body has been mirrored, so this part's own scale is left
    // alone. Otherwise a scale of (2, 3) becomes (-2, 3).
    if (WorldLinks::reverseHumanoidBody(objectToFlip)) return;
    Vec3 scale = objectToFlip.localScale();
    objectToFlip.SetLocalScale({-scale.x, scale.y, 0});
}

GameObject* SetDecal(std::string_view decalTemplate, SpriteMask* mask, Vec2 position, int layer,
                     Color newColor, bool changeColor) {
    if (!mask) return nullptr;
    Scene& scene = mask->scene();
    GameObject* decal = scene.Instantiate(decalTemplate, position, 0);
    if (!decal) return nullptr;
    if (auto* renderer = decal->GetComponent<SpriteRenderer>()) {
        renderer->maskInteraction = MaskInteraction::VisibleInsideMask;
        renderer->mask = mask;
        int maskOrder = 0;
        if (auto* maskSprite = mask->gameObject().GetComponent<SpriteRenderer>())
            maskOrder = maskSprite->sortingOrder;
        // Layer 0 asks for automatic order: a mask sprite at order 5 gives 6, and a mask without a
        // sprite gives 1.
        renderer->sortingOrder = layer != 0 ? layer : maskOrder + 1;
        if (changeColor) renderer->color = newColor;
    }
    decal->transform().SetParent(&mask->transform(), true);
    // Decals go to the debris list only: undo never spends a press on one.
    if (ActionManager::Instance) ActionManager::Instance->createdDebris.emplace_back(*decal);
    return decal;
}

namespace {
// The component behind a handle to a type this library only knows by name.
Component* ComponentOf(const RefBase& ref) {
    // The cast gives nullptr both when nothing was resolved and when the object is not a
    // Component, so callers need a single test.
    return dynamic_cast<Component*>(Object::Resolve(ref.handle()));
}
}  // namespace

void SetDecalOnClothes(PhysicalBehaviour& wearablePb, Vec2 position) {
    Component* living = ComponentOf(wearablePb.living);
    if (!living) return;
    std::string decal = WorldLinks::woundDecalOf(*living);
    if (decal.empty()) return;
    for (auto& clothRef : wearablePb.wearedClothes) {
        Component* cloth = ComponentOf(clothRef);
        if (!cloth) continue;
        auto* mask = cloth->gameObject().GetComponentInChildren<SpriteMask>(true);
        auto* look = cloth->gameObject().GetComponent<SpriteRenderer>();
        if (!mask) continue;
        // A garment at order 7 passes layer 8, and one without a sprite passes 1. At order -1 the
        // sum is 0, which SetDecal takes as a request for automatic order.
        SetDecal(decal, mask, position, (look ? look->sortingOrder : 0) + 1, Color::White(), false);
    }
}

GameObject* CreateCloth(GameObject& prefab, Vec2 position, PhysicalBehaviour* wearable,
                        bool wearChilds, bool clearModular) {
    GameObject& copy = prefab.scene().Clone(prefab, position, 0);
    if (wearable) WorldLinks::wearCloth(copy, *wearable, wearChilds);
    // Both scales are read after wearCloth has run: x and y come back from the prefab, while z
    // stays whatever the copy has by then.
    Vec3 prefabScale = prefab.transform().localScale();
    Vec3 scale = copy.transform().localScale();
    copy.transform().SetLocalScale({prefabScale.x, prefabScale.y, scale.z});
    if (clearModular) {
        if (auto* physical = copy.GetComponent<PhysicalBehaviour>();
            physical && !physical->modularObject.IsNull()) {
            physical->modularObject = nullptr;
            physical->itemID = -1;
        }
    }
    PhysicalBehaviour* dragged = WorldLinks::draggedObject();
    if (dragged && &dragged->gameObject() == &prefab) WorldLinks::removeDragJoint(copy);
    return &copy;
}

int GetColorIndex(std::span<const Color> list, Color value) {
    for (size_t i = 0; i < list.size(); ++i) {
        const Color& c = list[i];
        float dr = c.r - value.r, dg = c.g - value.g, db = c.b - value.b, da = c.a - value.a;
        // The limit is on the squared distance, so it means about 0.00001 in colour space. One
        // component off by 0.001 already gives 1e-6 and does not match.
        if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return static_cast<int>(i);
    }
    return -1;
}

TexturePtr CreateTextureFromBytes(std::span<const uint8_t> bytes, int textureSize) {
    if (bytes.empty()) return nullptr;
    std::optional<Image> image = DecodeImage(bytes, ImageDecodeLimits::Square(textureSize));
    if (!image) return nullptr;  // DecodeImage logged why
    // A size of 0 or less still creates a 1 by 1 texture, which SetImage then fills with the
    // decoded picture.
    TexturePtr texture =
        Texture::Create(textureSize > 0 ? textureSize : 1, textureSize > 0 ? textureSize : 1);
    if (!texture || !texture->SetImage(std::move(*image))) return nullptr;
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

SpritePtr CreateSpriteFromTexture(const TexturePtr& texture, float pixelsPerUnit, bool fullRect) {
    (void)fullRect;
    if (!texture) return nullptr;
    // A scale of 0 or less falls back to 100 pixels per unit, making a 200-pixel texture 2 units
    // wide.
    return Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f);
}

std::vector<int> ParseVersion(std::string_view version) {
    std::vector<int> parts;
    size_t start = 0;
    for (;;) {
        size_t dot = version.find('.', start);
        // When no dot is left, npos goes in as the length and substr takes the rest of the text.
        std::string_view part =
            version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        int value = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The number has to use up its whole part: "2b" stops before the b and counts 0. An empty
        // part, as in "1..2", and a number too large for int count 0 as well.
        if (error != std::errc() || end != part.data() + part.size()) value = 0;
        parts.push_back(value);
        // Tested after the push so that the last part is kept; an empty text therefore gives one
        // part, 0.
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

bool IsVersionGreaterOrEqual(std::string_view savedVersion, std::string_view targetVersion) {
    std::vector<int> saved = ParseVersion(savedVersion), target = ParseVersion(targetVersion);
    size_t count = std::max(saved.size(), target.size());
    for (size_t i = 0; i < count; ++i) {
        // Comparing numbers puts "1.10" above "1.9", which comparing text would not. Padding with
        // 0 makes "1.2" equal to "1.2.0".
        int a = i < saved.size() ? saved[i] : 0;
        int b = i < target.size() ? target[i] : 0;
        if (a != b) return a > b;
    }
    return true;
}

}  // namespace Utility
}  // namespace qb
