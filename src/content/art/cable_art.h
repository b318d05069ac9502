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

}  // namespace qb
