// The Medicine page: one syringe per effect, all one drawing with their own liquid colour and
// label mark. Each syringe carries its effect as an inert component on the item; a needle
// that pierces a creature part injects a copy of it there. Ids are listed in
// docs/catalogue.md.
//
// Every syringe has a child object named kSyringeNeedleName at the needle point, on the
// item's +x axis, carrying the injection sound as a OneShotSound.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

inline constexpr const char* kSyringeNeedleName = "Needle";

// Every syringe, in id order.
std::vector<StarterItem> MedicineCatalogue();
// Registers every syringe's template and catalogue record. Calling it again re-registers the
// same templates and keeps the records.
void RegisterMedicineCatalogue();

}  // namespace qb
