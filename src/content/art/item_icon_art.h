// Inventory icons: an item's own picture fitted into the icon frame, as large as the frame's
// window allows. Small pictures grow by a whole number (2x, 3x) so their pixels stay square;
// pictures between one and two times smaller than the window grow by repeating some rows and
// columns; pictures larger than it shrink by averaging, so a long plank or a ladder still shows
// whole. The item sits
// centred with a soft shadow down and to the right, like items lying in the world.
#pragma once

#include "content/art/icon_frame_art.h"
#include "content/art/mask.h"
#include "platform/core/image.h"

namespace qb {

struct ItemIconStyle {
    IconFrameStyle frame;
    int padding = 6;  // pixels kept clear between the frame's edge and the picture
};

Image PaintItemIcon(const Image& itemPicture, const ItemIconStyle& style = {});

// Two pictures into one, `top` drawn over `bottom` at an offset in pixels: for items made of
// several sprites (a gift box and its lid) whose icon shows them assembled. The result is as
// large as both together need.
Image StackPictures(const Image& bottom, const Image& top, PixelPoint topOffset);

}  // namespace qb
