#include "tools/selection_services.h"

#include "platform/core/scene.h"
#include "tools/context_actions.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "tools/selecting_manager.h"
#include "tools/selection_rect_view.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
StartButtons PermanentButton(std::string label, bool createBorder,
                             void (ContextActions::*action)()) {
    StartButtons button;
    button.buttonText = std::move(label);
    button.createBorder = createBorder;
    button.onClick.AddListener([action] {
        if (ContextActions* actions = ContextActions::Instance) (actions->*action)();
    });
    return button;
}
}  // namespace

GameObject& CreateSelectionServices(Scene& scene) {
    Scene::BuildScope build(scene);  // the menu data is in place before the services wake
    GameObject& services = scene.CreateObject("Selection Services");
    services.AddComponent<SelectingManager>();
    services.AddComponent<ContextActions>();
    auto& buttons = services.AddComponent<ContextButton>();
    // Activate on top, Delete right below it and a line under both: the object's own rows
    // follow.
    buttons.startButtons.push_back(PermanentButton("Activate", false, &ContextActions::Activate));
    buttons.startButtons.push_back(PermanentButton("Delete", true, &ContextActions::Delete));
    buttons.defaultAction.AddListener([] {
        if (ContextMenu::Instance) ContextMenu::Instance->HideContextMenu();
    });
    services.AddComponent<ContextMenu>();
    services.AddComponent<SelectionRectView>();
    return services;
}

}  // namespace qb
