// The creature rows of the context menu: emotes and extra poses in the sub-panel, run, walk,
// sit, stop animation, inspect and player control. Rows go to the top of the menu.
#pragma once

#include <string>
#include <vector>

namespace qb {

class ContextMenu;
class HumanoidBehaviour;
class PhysicalBehaviour;

// Registers the rows with the context menu; once per process, later calls do nothing.
void RegisterCreatureContextButtons();

// Adds the rows for `hit` (nothing unless it is a creature part); what the provider runs.
void AddCreatureRows(ContextMenu& menu, PhysicalBehaviour& hit);

}  // namespace qb
