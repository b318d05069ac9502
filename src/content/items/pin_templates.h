// The pin templates the pin tool drops ("Pin", "Unbreakable Pin") with their brass heads, and
// the pictures of the resize gizmo's handles.
#pragma once

namespace qb {

// Registers the templates and gives the gizmo its handle pictures; once per process.
void RegisterPinTemplates();

}  // namespace qb
