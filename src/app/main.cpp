// Entry point: hands the command line to the application.
#include "app/application.h"

int main(int argc, char** argv) {
    return qb::RunApplication(argc, argv);
}

#if defined(__SANITIZE_ADDRESS__)
// The test build runs the game under AddressSanitizer; the GL driver keeps allocations until
// exit, which the leak check would report as the game's.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
#endif
