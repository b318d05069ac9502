/*
 * Turns the command line into one run of the program and returns its exit code. A command line
 * that does not parse ends with code 2 and the usage text on stderr, before any data folder or
 * link is touched; asking for help prints the same text to stdout and returns 0.
 */
#include "app/application.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/all_links.h"
#include "app/command_line.h"
#include "app/game_loop.h"
#include "app/scenario_runner.h"
#include "content/scenes/register_content.h"
#include "platform/storage/data_paths.h"

namespace qb {

int RunApplication(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "quobble: %s\n%s", error.c_str(), UsageText());
        return 2;
    }
    // Set ahead of the links and every mode; an empty value leaves DataPaths as it was.
    if (!cl->dataDir.empty()) DataPaths::UseDataDir(cl->dataDir);
    InstallAllLinks();  // before any scene: the scenes' objects call through the slots
    switch (cl->mode) {
        case CommandLine::Mode::Help:
            std::fputs(UsageText(), stdout);
            return 0;
        case CommandLine::Mode::Headless:
            return RunScenarioFile(cl->file);
        case CommandLine::Mode::Catalogue:
            return PrintCatalogue(std::cout);
        case CommandLine::Mode::Script:
        case CommandLine::Mode::Play:
            return RunGame(*cl);
    }
    return 0;
}

}  // namespace qb
