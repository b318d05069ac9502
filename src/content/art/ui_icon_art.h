// Glyph icons for the HUD buttons (pause, play, undo, clear...): white symbols with a soft
// dark rim on a transparent square, so they read on any button colour.
#pragma once

#include "platform/core/image.h"

namespace qb {

enum class UiGlyph { Pause, Play, Undo, Trash, Snail, Flip, Gear, Chart };

// A `size` x `size` picture of the glyph.
Image PaintUiGlyph(UiGlyph glyph, int size = 48);

}  // namespace qb
