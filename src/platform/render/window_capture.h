// Reads back what was drawn into the window's framebuffer, for screenshots of the whole game
// (scripted play, the share-a-screenshot feature). Call after everything of the frame is drawn
// and before the swap.
#pragma once

#include "platform/core/image.h"
#include "platform/render/pixel_size.h"

namespace qb {

// The window's pixels, rows bottom-up, alpha forced opaque; an empty Image without GL.
Image CaptureWindowPixels(PixelSize drawableSize);

}  // namespace qb
