// The camera item (Energetic 6000): a video camera whose live picture is shown on its own
// monitor (CameraBehaviour). Registered by RegisterCameraItemCatalogue.
#pragma once

#include "content/items/starter_item.h"

namespace qb {

StarterItem CameraItem();
// Registers the camera's template and catalogue record.
void RegisterCameraItemCatalogue();

}  // namespace qb
