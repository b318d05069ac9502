// Cable art: the line textures of the cable kinds (u runs along the cable, v across) and the
// wire-removal handle. A rope is three twisted strands of hemp, a spring a steel coil seen from
// the side, a weld a riveted steel bar, a signal cable a dark insulated core; the handle is a
// red disc with a white cross, big enough for a fingertip.
#pragma once

#include "platform/core/image.h"

namespace qb {

Image PaintRopeTexture();
Image PaintSpringTexture();
Image PaintWeldTexture();
Image PaintSignalCableTexture();
Image PaintWireDeleterHandle();
// The cable picker's icon of one cable kind (0 weld, 1 rope, 2 spring, 3 signal rope, 4 signal
// spring): a short piece of that cable between two plugs, 32 x 32.
Image PaintCableIcon(int cableId);

}  // namespace qb
