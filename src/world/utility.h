// Utility: the small shared functions of the world: where the pointer is in the world,
// whether it is over the interface, the impulse of a contact, mirroring, decals, copying
// components, textures and sprites from picture bytes, colour lookup and version comparison.
//
// The pointer's world point is the primary pointer seen through the scene's main camera (the
// enabled camera tagged "MainCamera", else the first one that draws to the window). Headless
// runs have no pointer: scenarios place it with SetPointerWorldOverride.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/contact.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/static_state.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace qb {

class Camera;
class PhysicalBehaviour;
class Scene;
class SpriteMask;

namespace Utility {

// The current press began over the interface (set and cleared by the selection tools).
inline SceneStatic<bool> isHoldingUI{false};

// --- Pointer ---------------------------------------------------------------------------------
// The pointer's world position (z 0 in 2D): the override when set, else the primary pointer
// through the main camera, else the origin.
Vec2 mousePosition(const Scene& scene);
void SetPointerWorldOverride(std::optional<Vec2> worldPoint);
std::optional<Vec2> PointerWorldOverride();
// The camera the player looks through, or nullptr.
Camera* MainCamera(const Scene& scene);
// True while isHoldingUI is set or the interface is under the pointer.
bool IsPointerOverUIObject();

// --- Contacts --------------------------------------------------------------------------------
// The largest normal impulse among the contact's points; 0 when none is larger; values that
// are not numbers are skipped.
float Impulse(std::span<const ContactPoint> contacts);
inline float Impulse(const Collision& collision) {
    return Impulse(collision.contacts);
}

// --- Mirroring -------------------------------------------------------------------------------
// Reverses the whole humanoid when `objectToFlip` is one of its parts; otherwise negates the
// x scale (written back with z 0).
void FlipObject(Transform& objectToFlip);

// --- Decals ----------------------------------------------------------------------------------
// Creates the decal template at `position`, clips it to `mask`, orders it `layer` (or one above
// the mask's own sprite when layer is 0), tints it when asked, parents it under the mask's
// object and registers it as debris. nullptr for an unknown template.
GameObject* SetDecal(std::string_view decalTemplate, SpriteMask* mask, Vec2 position, int layer,
                     Color newColor, bool changeColor);

// For each piece of clothing worn on the part, when the part's creature state has a wound
// decal: puts that decal on the clothing too, one order above the clothing's picture.
void SetDecalOnClothes(PhysicalBehaviour& wearablePb, Vec2 position);

// --- Clothing --------------------------------------------------------------------------------
// Copies `prefab` (a live object) to `position` unrotated, puts the copy on `wearable` when it
// is clothing, gives it the prefab's x and y scale and, with clearModular, detaches it from its
// multi-part item (itemID -1). A copy of the object being dragged loses the inherited drag
// joint.
GameObject* CreateCloth(GameObject& prefab, Vec2 position, PhysicalBehaviour* wearable,
                        bool wearChilds, bool clearModular);

// --- Copying components ----------------------------------------------------------------------
// A component type takes part in GetCopyOf by providing CopySettingsFrom(const T&), which copies
// its settings (the per-type clone of what the object's template set). AddCopiedComponent and
// CopyComponent use the type's copy constructor, the same copy that cloning an object makes.
template <class T>
T* GetCopyOf(Component& comp, const T& other) {
    auto* target = dynamic_cast<T*>(&comp);
    if (!target) return nullptr;
    target->CopySettingsFrom(other);
    return target;
}
template <class T>
T& AddCopiedComponent(GameObject& go, const T& toAdd) {
    return go.AddComponent<T>(toAdd);
}
template <class T>
T& CopyComponent(const T& original, GameObject& destination) {
    return destination.AddComponent<T>(original);
}

// --- Colours, pictures, versions ---------------------------------------------------------------
// Index of the first colour equal to `value` (squared distance of the four components below
// 1e-10), or -1.
int GetColorIndex(std::span<const Color> list, Color value);
// A texture of `textureSize` pixels square with the picture decoded into it (PNG or JPEG; the
// texture takes the picture's own size), point filtered. `textureSize` is also the cap: a
// picture wider or taller is refused from its header. nullptr and a log line when the bytes
// are not a picture or are over the cap.
TexturePtr CreateTextureFromBytes(std::span<const uint8_t> bytes, int textureSize);
// A sprite of the whole texture with a centre pivot. Sprites are quads either way, so
// `fullRect` only documents what the caller wants.
SpritePtr CreateSpriteFromTexture(const TexturePtr& texture, float pixelsPerUnit, bool fullRect);
// "1.10.2" -> {1, 10, 2}; a part that is not a whole number counts 0.
std::vector<int> ParseVersion(std::string_view version);
// Part by part, a missing part counting 0: the first larger part of `savedVersion` gives true,
// the first smaller false, all equal true.
bool IsVersionGreaterOrEqual(std::string_view savedVersion, std::string_view targetVersion);

}  // namespace Utility
}  // namespace qb
