/*
 * Holds one non-owning pointer, null until SetCurrentUi stores a context.
 */
#include "platform/ui/current_ui.h"

namespace qb {
namespace {
UiContext* current = nullptr;
}
UiContext* CurrentUi() {
    return current;
}
void SetCurrentUi(UiContext* ui) {
    current = ui;
}
}  // namespace qb
