// The windowed game: opens the window, runs the main loop (input, scene frame, rendering, UI)
// at up to 121 frames a second, and in scripted mode feeds an input script and exits.
#pragma once

#include <iosfwd>

#include "app/command_line.h"

namespace qb {

int RunGame(const CommandLine& commandLine);
// Prints the item catalogue as a JSON array; returns the exit code.
int PrintCatalogue(std::ostream& out);

}  // namespace qb
