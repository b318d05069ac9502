#include "app/application.h"

#include <cstdio>

namespace qb {
int RunApplication(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "quobble: not ready yet\n");
    return 0;
}
}  // namespace qb
