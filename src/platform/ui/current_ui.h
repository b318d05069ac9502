// The program's one UiContext, reachable by game code (pointer-over-UI tests, HUD drawing).
// The application publishes it while the window runs; headless runs have none, so callers
// check for nullptr before drawing or asking.
#pragma once

namespace qb {

class UiContext;

UiContext* CurrentUi();
void SetCurrentUi(UiContext* ui);

}  // namespace qb
