// PinTool: while selected (ToolsManager enables it), a press on an object drops a pin at the
// pressed point, unrotated: the unbreakable pin when the tool bar chose it, else the ordinary
// one. The pin then finds the two objects it joins itself (see pin.h).
//
// Invariants:
// - A press over the interface or over empty world drops nothing.
// - The pin templates are scene data from the content; without them a plain pin (no picture)
//   is made, so the tool works in any world.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/scene_service.h"

namespace qb {

class PinTool : public SceneService<PinTool> {
    QB_COMPONENT(PinTool)
  public:
    static constexpr const char* kPinTemplate = "Pin";
    static constexpr const char* kUnbreakablePinTemplate = "Unbreakable Pin";

    PinTool() = default;

    // --- Template settings (not saved) ---
    std::string pinPrefab = kPinTemplate;
    std::string unbreakablePinPrefab = kUnbreakablePinTemplate;

    // --- Runtime (rebuilt on load, never copied) ---
    bool isUnbreakablePin = false;  // set by ToolsManager::SelectPin / SelectUnbreakablePin

    // Creates a pin object at a world point from the template (or a plain one); its joint is
    // made on its first frame.
    GameObject& CreatePin(Vec2 at, bool unbreakable);

    void Update() override;
};

// The bare pin object the templates start from: a Pin with the break force of its kind.
GameObject& BuildPinObject(Scene& scene, bool unbreakable);

}  // namespace qb
