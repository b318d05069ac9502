// The Firearm page: the hit-scan guns (firearm_items.cpp) and the clip-on parts that fit them
// (attachment_items.cpp). Ids are listed in docs/catalogue.md.
#pragma once

#include <vector>

#include "content/items/starter_item.h"

namespace qb {

// The Thing hand angle of every gun: a hand's angle is 0 along a hanging forearm, and -90 turns
// the gun's +x, its barrel, along the forearm, so that a held gun points where the arm points.
inline constexpr float kGunHandAngle = -90;

// Pistol, Revolver, Pump Shotgun, Assault Rifle, Sniper Rifle, Submachine Gun.
std::vector<StarterItem> FirearmItems();
// Laser Sight, Weapon Flashlight and the four ammunition boxes.
std::vector<StarterItem> AttachmentItems();

// Every item above, in id order.
std::vector<StarterItem> FirearmCatalogue();
// Registers every item's template and catalogue record. Call once at start-up, after the
// gun effect templates; calling it again re-registers the same.
void RegisterFirearmCatalogue();

}  // namespace qb
