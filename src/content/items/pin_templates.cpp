/*
 * Registers two pin builders that differ only in the unbreakable flag, and installs the function
 * that supplies the resize handles' sprites. Pins are built and pictures requested only when those
 * callbacks run.
 */
#include "content/items/pin_templates.h"

#include <string>

#include "content/art/pin_art.h"
#include "content/items/item_picture.h"
#include "platform/core/game_object.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"
#include "tools/pin_tool.h"
#include "tools/resize_tool.h"

namespace qb {

namespace {
// In front of the objects and cables, behind the delete handle around the pin.
constexpr int kPinSortingOrder = 800;

GameObject& BuildPin(Scene& scene, bool unbreakable) {
    GameObject& pin = BuildPinObject(scene, unbreakable);
    // Each kind has its own cache key; with a shared one, both pins could show the same head.
    const ItemPicture& picture = CachedPicture(unbreakable ? "unbreakable_pin" : "pin",
                                               [unbreakable] { return PaintPin(unbreakable); });
    auto& sprite = pin.AddComponent<SpriteRenderer>(picture.sprite);
    sprite.sortingOrder = kPinSortingOrder;
    return pin;
}
}  // namespace

void RegisterPinTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Templates::Register(PinTool::kPinTemplate,
                        [](Scene& scene) -> GameObject& { return BuildPin(scene, false); });
    Templates::Register(PinTool::kUnbreakablePinTemplate,
                        [](Scene& scene) -> GameObject& { return BuildPin(scene, true); });
    ResizeTool::handleSprite.Install([](int axis) -> SpritePtr {
        // Axes 0 and 1 keep their own picture and any other value shares the third: axis 5 gives
        // kind 2, key "resize_handle_2".
        int kind = axis == 0 || axis == 1 ? axis : 2;
        return CachedPicture("resize_handle_" + std::to_string(kind),
                             [kind] { return PaintResizeHandle(kind); })
            .sprite;
    });
}

}  // namespace qb
