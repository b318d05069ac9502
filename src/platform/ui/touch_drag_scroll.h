// Touch scrolling for ImGui lists: a finger dragged vertically across the current window
// scrolls it, as on a phone. Once the drag passes a small threshold, the press on whatever
// item it began on is cancelled, so lifting the finger after a scroll never also taps a row.
#pragma once

namespace qb {

// Call inside a scrollable window or child, after its items. `threshold` in points.
void TouchDragScroll(float threshold);

}  // namespace qb
