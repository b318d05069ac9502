// DescriptionManager: the one-line description shown at the top of the screen while an
// inventory cell is dragged. The inventory reaches it through WorldLinks::showDescription /
// hideDescription, which the manager fills when it is created. It is drawn in
// description_manager_view.cpp.
#pragma once

#include <string>

#include "platform/core/scene_service.h"

namespace qb {

class UiContext;

class DescriptionManager : public SceneService<DescriptionManager> {
    QB_COMPONENT(DescriptionManager)
  public:
    DescriptionManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    std::string descText;
    bool isShown = false;

    // Shows `description` (no-ops without a manager in the scene).
    static void ShowDescription(const std::string& description);
    // Empties and hides the text.
    static void HideDescription();

    // Draws the text while shown (inside no window: it makes its own).
    void Draw(UiContext& ui);

  protected:
    void OnServiceAwake() override;
};

}  // namespace qb
