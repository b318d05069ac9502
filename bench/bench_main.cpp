// quobble-bench: every benchmark of the project links into this one binary.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
