// StartButtons: one extra context-menu button that a component adds to its object (clothing,
// backpacks, parameters, signal binding). A plain value record: two records are equal when
// all five fields are equal, and components remove their own entry by value. Comparing the
// event compares its listener count only, since listeners are callables.
#pragma once

#include <string>

#include "platform/core/event.h"

namespace qb {

struct StartButtons {
    std::string buttonText;
    bool customSiblingIndex = false;  // use siblingIndex as the button's position
    int siblingIndex = 0;
    bool createBorder = false;  // a separator after the button
    Event onClick;

    // Equal records: same texts, positions and separator, and the same listener list size.
    // Components remove the very record they added, so the listeners themselves never differ.
    bool operator==(const StartButtons& other) const {
        return buttonText == other.buttonText && customSiblingIndex == other.customSiblingIndex &&
               siblingIndex == other.siblingIndex && createBorder == other.createBorder &&
               onClick.listenerCount() == other.onClick.listenerCount();
    }
};

}  // namespace qb
