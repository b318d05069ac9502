/*
 * Keeps one text and a shown flag on the scene's instance; a new description replaces the last,
 * and without an instance calls do nothing.
 */
#include "tools/description_manager.h"

namespace qb {

void DescriptionManager::OnServiceAwake() {
    HideDescription();
}

void DescriptionManager::ShowDescription(const std::string& description) {
    if (!Instance) return;
    Instance->descText = description;
    Instance->isShown = true;
}

void DescriptionManager::HideDescription() {
    if (!Instance) return;
    Instance->descText.clear();
    Instance->isShown = false;
}

}  // namespace qb
