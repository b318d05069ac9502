// The pin and resize tools' scenario actions and dump fields (docs/scenarios-pins.md): "pin"
// drops a pin through a real press with the pin tool, "resize" drags a gizmo handle through
// real pointer moves; dumps give the pins and every physical object's scale.
#pragma once

namespace qb {

void RegisterPinScenarioActions();

}  // namespace qb
