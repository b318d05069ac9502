// SelectionRectView: draws the selection over the world, under every interface window: the
// open selection rectangle (a translucent fill with a bright border, from the anchor to the
// pointer) and a glowing outline around each selected object's picture, which itself keeps
// its colours so it stays readable. Draws nothing without a UI (headless runs).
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
