/*
 * Holds one non-owning Input pointer, null until SetCurrentInput publishes one.
 */
#include "platform/input/current_input.h"

namespace qb {
namespace {
Input* current = nullptr;
}
Input* CurrentInput() {
    return current;
}
void SetCurrentInput(Input* input) {
    current = input;
}
}  // namespace qb
