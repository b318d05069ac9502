/*
 * Drops a pin where the pointer presses a physical object, copying the content's template when
 * there is one and building a bare pin otherwise.
 */
#include "tools/pin_tool.h"

#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "tools/game_input.h"
#include "tools/pin.h"
#include "tools/raycast_controller.h"
#include "tools/tools_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

GameObject& BuildPinObject(Scene& scene, bool unbreakable) {
    GameObject& object =
        scene.CreateObject(unbreakable ? PinTool::kUnbreakablePinTemplate : PinTool::kPinTemplate);
    auto& pin = object.AddComponent<Pin>();
    // An unbreakable pin is marked by a joint force of 0, not by a very large one.
    pin.jointForce = unbreakable ? 0 : Pin::kBreakForce;
    return object;
}

GameObject& PinTool::CreatePin(Vec2 at, bool unbreakable) {
    const std::string& name = unbreakable ? unbreakablePinPrefab : pinPrefab;
    Scene& s = scene();
    // Falls through to the bare pin both when the template is missing and when instantiating it
    // yields nothing.
    if (Templates::Has(name))
        if (GameObject* made = s.Instantiate(name, at, 0)) return *made;
    Scene::BuildScope build(s);
    GameObject& made = BuildPinObject(s, unbreakable);
    made.transform().SetPosition(at);
    return made;
}

void PinTool::Update() {
    if (ToolsManager* tools = ToolsManager::Instance) isUnbreakablePin = tools->isUnbreakablePin;
    if (!GameInput::IsPointerDown() || Utility::IsPointerOverUIObject()) return;
    // Looks at the topmost object alone: one without a PhysicalBehaviour blocks the pin, even with
    // a physical object beneath it.
    PointerHit pressed = RaycastController::UseRaycast(scene());
    GameObject* object = pressed.object.Get();
    if (!object || !object->GetComponent<PhysicalBehaviour>()) return;
    CreatePin(pressed.point, isUnbreakablePin);
}

}  // namespace qb
