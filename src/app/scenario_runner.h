// The headless scenario runner (`quobble --headless SCENARIO.json`): builds a scene with no
// window, GPU or sound device, plays the scenario's actions and prints one JSON world dump per
// line on standard output, at every "dump" action and at the end. The format is described in
// docs/scenarios.md.
#pragma once

#include <iosfwd>
#include <string>

namespace qb {

// Runs the scenario text; dumps go to `out`, a failure's message to `error`.
// Returns the process exit code: 0 on success, 2 for a malformed scenario or failed action.
int RunScenario(const std::string& scenarioText, std::ostream& out, std::string& error);
int RunScenarioFile(const std::string& path);

}  // namespace qb
