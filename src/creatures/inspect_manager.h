// InspectManager: the creature inspector. "Inspect" in the context menu points it at a body
// part; while it works, a panel shows the part's picture, its health and the creature's
// oxygen (read from the creature's main part) as two bars, until its close button is pressed
// or the part is gone.
//
// Invariants:
// - isWorking exactly while a target is set and the panel is shown.
// - Bar values are written only when they changed: health rounded to a whole number (halves to
//   even), oxygen as it stands.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/scene_service.h"
#include "platform/render/sprite.h"

namespace qb {

class LivingBehaviour;
class UiContext;

class InspectManager : public SceneService<InspectManager> {
    QB_COMPONENT(InspectManager)
  public:
    InspectManager() = default;

    // --- Runtime (rebuilt on load, never copied) ---
    Ref<LivingBehaviour> target;
    Ref<LivingBehaviour> targetMainPart;
    bool isWorking = false;
    bool isPanelShown = false;  // mainPanel
    SpritePtr targetImage;      // the part's picture
    float healthSlider = 0;     // shown health, whole units
    float healthSliderMax = 100;
    float oxygenSlider = 0;  // shown oxygen, 0..100

    // Shows the panel for the part and remembers the creature's main part.
    void SetTarget(LivingBehaviour& livingTarget);
    // Hides the panel and forgets both parts.
    void CloseInspectorTab();

    void Update() override;
    // Draws the panel while it is shown (its own window).
    void Draw(UiContext& ui);
};

}  // namespace qb
