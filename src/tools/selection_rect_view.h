// SelectionRectView: draws the open selection rectangle over the world, under every interface
// window: a translucent fill with a bright border, from the anchor to the pointer. Draws
// nothing without a UI (headless runs).
#pragma once

#include "platform/core/component.h"

namespace qb {

class SelectionRectView : public Component {
    QB_COMPONENT(SelectionRectView)
  public:
    SelectionRectView() = default;
    void LateUpdate() override;
};

}  // namespace qb
