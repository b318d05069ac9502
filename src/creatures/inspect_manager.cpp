/*
 * Follows one body part from SetTarget until CloseInspectorTab, with Update copying its health and
 * its creature's oxygen into the fields the panel draws from.
 */
#include "creatures/inspect_manager.h"

#include <cmath>

#include "creatures/living_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void InspectManager::SetTarget(LivingBehaviour& livingTarget) {
    const auto* renderer = livingTarget.gameObject().GetComponent<SpriteRenderer>();
    targetImage = renderer ? renderer->sprite : nullptr;
    target = Ref<LivingBehaviour>(livingTarget);
    LivingBehaviour* main = livingTarget.MainPart();
    // A part without a main part stands in for it and shows its own oxygen.
    targetMainPart = Ref<LivingBehaviour>(main ? main : &livingTarget);
    isWorking = true;
    isPanelShown = true;
    healthSlider = -1;  // written on the next frame
    oxygenSlider = -1;
    // Replaces the -1 markers at once, before the panel is drawn.
    Update();
}

void InspectManager::CloseInspectorTab() {
    isPanelShown = false;
    isWorking = false;
    target = nullptr;
    targetMainPart = nullptr;
    targetImage = nullptr;
}

void InspectManager::Update() {
    if (!isWorking) return;
    LivingBehaviour* part = target.Get();
    // The part was destroyed while shown.
    if (!part) {
        CloseInspectorTab();
        return;
    }
    // So 2.5 shows as 2 and 3.5 as 4.
    float health = std::nearbyint(part->health);  // round half to even
    if (health != healthSlider) healthSlider = health;
    if (part->maxHealth != healthSliderMax) healthSliderMax = part->maxHealth;
    LivingBehaviour* main = targetMainPart.Get();
    // The main part can be gone while the inspected part still exists.
    float oxygen = main ? main->oxygen : part->oxygen;
    if (oxygen != oxygenSlider) oxygenSlider = oxygen;
}

}  // namespace qb
