// quobble-bench: every benchmark of the project links into this one binary. The folders' links
// are installed once before any benchmark builds a scene, as the game does at start-up.
#include <benchmark/benchmark.h>

#include "app/all_links.h"

int main(int argc, char** argv) {
    qb::InstallAllLinks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
