/*
 * Fills the process-wide registries that scenes and scripted checks draw on by name: templates and
 * catalogue records, scenario actions and fields, then the scene builders. Everything runs from
 * one function, in a fixed order, on the first call. Order matters where two registrations use the
 * same name, because the later template replaces the earlier one. No scene is built here.
 */
#include "content/scenes/register_content.h"

#include "content/creatures/creature_catalogue.h"
#include "content/items/ballistic_catalogue.h"
#include "content/items/camera_item.h"
#include "content/items/explosive_catalogue.h"
#include "content/items/fire_catalogue.h"
#include "content/items/firearm_catalogue.h"
#include "content/items/medicine_catalogue.h"
#include "content/items/melee_catalogue.h"
#include "content/items/pin_templates.h"
#include "content/items/signal_items.h"
#include "content/items/special_explosive_catalogue.h"
#include "content/items/starter_catalogue.h"
#include "content/scenes/demo_scene.h"
#include "content/scenes/gun_range_scene.h"
#include "content/scenes/sandbox_scene.h"
#include "creatures/control_scenario_actions.h"
#include "creatures/creature_scenario_actions.h"
#include "creatures/fire_scenario_actions.h"
#include "creatures/hand_scenario_actions.h"
#include "creatures/humanoid_scenario_actions.h"
#include "creatures/syringe_scenario_actions.h"
#include "frontend/frontend_scenario_actions.h"
#include "machines/machine_scenario_actions.h"
#include "platform/harness/scene_builders.h"
#include "tools/pin_scenario_actions.h"
#include "tools/selection_scenario_actions.h"
#include "tools/tool_scenario_actions.h"
#include "weapons/bomb_scenario_fields.h"
#include "weapons/gun_effects.h"
#include "weapons/sharp_scenario_actions.h"
#include "weapons/test_gun.h"
#include "weapons/weapon_scenario_actions.h"
#include "world/world_scenario_actions.h"

namespace qb {

void RegisterContent() {
    // One flag for the whole process, not one per scene, so a second scene or test finds
    // everything still registered.
    static bool registered = false;
    if (registered) return;
    // Set before the work starts, so a call made from inside one of the registrations would return
    // at once and not begin again.
    registered = true;
    // The demo's plain crates first: the catalogue's richer templates of the same names
    // replace them.
    RegisterDemoTemplates();
    // Has to stay after the demo templates; the other way round, the plain crates would replace
    // the catalogue's.
    RegisterStarterCatalogue();
    RegisterFireCatalogue();
    RegisterCameraItemCatalogue();
    RegisterCreatureCatalogue();
    RegisterBallisticCatalogue();
    RegisterPinTemplates();
    RegisterWorldScenarioActions();
    RegisterFrontendScenarioActions();
    RegisterCreatureScenarioActions();
    RegisterControlScenarioActions();
    RegisterFireScenarioActions();
    RegisterHumanoidScenarioActions();
    RegisterSelectionScenarioActions();
    RegisterToolScenarioActions();
    RegisterHandScenarioActions();
    RegisterGunEffectTemplates();
    RegisterTestGunTemplates();
    RegisterWeaponScenarioActions();
    RegisterFirearmCatalogue();
    RegisterPinScenarioActions();
    RegisterSignalContent();
    RegisterMachineScenarioActions();
    RegisterSyringeScenarioActions();
    RegisterExplosiveCatalogue();
    RegisterSpecialExplosiveCatalogue();
    RegisterMeleeCatalogue();
    RegisterMedicineCatalogue();
    RegisterBombScenarioFields();
    RegisterSharpScenarioActions();
    // Only the functions are stored, under the names a caller asks for. The demo looks its crates
    // up when it is built, by which time the richer templates are in place.
    SceneBuilders::Register("demo", BuildDemoScene);
    SceneBuilders::Register("sandbox", BuildSandboxScene);
    SceneBuilders::Register("gun-range", BuildGunRangeScene);
}

}  // namespace qb
