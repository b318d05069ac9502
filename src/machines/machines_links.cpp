/*
 * Fills two late-bound slots with functions that take a plain Component and cast it to the cable
 * or parameter type they need.
 */
#include "machines/machines_links.h"

#include "machines/parameter_behaviour.h"
#include "machines/wire_behaviour.h"
#include "weapons/bomb_behaviour.h"
#include "world/world_links.h"

namespace qb {

void InstallMachinesLinks() {
    WorldLinks::setWireVisible.Install([](Component& wire, bool visible) {
        auto* cable = dynamic_cast<WireBehaviour*>(&wire);
        if (!cable) return;
        cable->isLocallyDisabledDisplay = !visible;
        cable->SetDisplayed(visible);
    });
    BombBehaviour::readTimerParameter.Install([](const Component& parameter) {
        const auto* number = dynamic_cast<const ParameterBehaviour*>(&parameter);
        // A component of another type reads as a countdown of 0.
        return number ? number->_float : 0.0f;
    });
}

}  // namespace qb
