// Signal device art: the switch (a steel wall plate with a black lever and a small lamp) and
// the push button (a grey housing with a red cap and a lamp). Each comes as the off look and an
// overlay of the same size that turns it into the on look (the lever thrown up, the lamp lit),
// shown by the device's indicator.
#pragma once

#include "platform/core/image.h"

namespace qb {

Image PaintSwitchOff();
Image PaintSwitchOnOverlay();
Image PaintPushButtonOff();
Image PaintPushButtonOnOverlay();
// The whole device switched on, for the inventory.
Image PaintSwitchOn();
Image PaintPushButtonOn();

}  // namespace qb
