// Scenario actions and dump fields of rectangle selection and the context menu: "select",
// "menu" and "deselect", the "selected" flag of every selectable object and the scene's
// "contextMenu" and "selection" fields (docs/scenarios-selection.md).
#pragma once

namespace qb {

// Registers the actions and dump fields once; later calls do nothing.
void RegisterSelectionScenarioActions();

}  // namespace qb
