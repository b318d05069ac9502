// The application: parses the command line and runs the game in one of its modes — a window
// (the default), headless scenarios (--headless), scripted play (--script) or the catalogue
// listing (--catalogue).
#pragma once

namespace qb {
int RunApplication(int argc, char** argv);
}
