// The scenario actions every scene understands: spawn, step, pause, resume, slowmo, undo,
// clear, interact and dump. Subsystems may register richer versions under the same names
// (a registration replaces the earlier one).
#pragma once

namespace qb {
void RegisterBaseActions();
}
