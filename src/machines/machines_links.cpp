#include "machines/machines_links.h"

#include "machines/wire_behaviour.h"
#include "world/world_links.h"

namespace qb {

void InstallMachinesLinks() {
    WorldLinks::setWireVisible.Install([](Component& wire, bool visible) {
        auto* cable = dynamic_cast<WireBehaviour*>(&wire);
        if (!cable) return;
        cable->isLocallyDisabledDisplay = !visible;
        cable->SetDisplayed(visible);
    });
}

}  // namespace qb
