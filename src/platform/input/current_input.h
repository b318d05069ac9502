// The program's one Input, reachable by game code (tools, inventory, HUD). The application
// owns it and publishes it here for the lifetime of the main loop; headless runs have none,
// so callers check for nullptr.
#pragma once

namespace qb {

class Input;

Input* CurrentInput();
void SetCurrentInput(Input* input);

}  // namespace qb
