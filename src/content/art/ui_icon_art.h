// Glyph icons for the HUD buttons (pause, play, undo, clear...): white symbols with a soft
// dark rim on a transparent square, so they read on any button colour.
#pragma once

#include "platform/core/image.h"

namespace qb {

enum class UiGlyph {
    Pause,
    Play,
    Undo,
    Trash,
    Snail,
    Flip,
    Gear,
    Chart,
    // Tool bar: move, interact, pin, unbreakable pin, wire, wire removal, snap grid, and the
    // activate and auto-repeat buttons of a held device.
    Move,
    Tap,
    Pin,
    LockedPin,
    Wire,
    WireCut,
    Grid,
    Bolt,
    Repeat
};

// A `size` x `size` picture of the glyph.
Image PaintUiGlyph(UiGlyph glyph, int size = 48);

}  // namespace qb
