// The signal items and the cables' looks: the switch (Energetic 6001) and the push button
// (Energetic 6002), each with a SignalSource, and the templates of the five cable kinds and of
// the wire-removal handle. Registered by RegisterSignalContent.
#pragma once

#include "content/items/starter_item.h"

namespace qb {

StarterItem SwitchItem();
StarterItem PushButtonItem();
// Registers the cable and handle templates and the two items.
void RegisterSignalContent();

}  // namespace qb
