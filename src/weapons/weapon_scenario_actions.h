// The weapon scenario actions and dump fields: fitting an attachment onto a gun by number, and
// each gun's ammunition, fitted attachments and holding hand (docs/scenarios-weapons.md).
#pragma once

namespace qb {

void RegisterWeaponScenarioActions();

}  // namespace qb
