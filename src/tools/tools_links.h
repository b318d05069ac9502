// Tools links: the tools' answers to the world's late-bound slots (world/world_links.h):
// selection, the context menu, the drag tool, the camera, the resize gizmo and the description
// display.
#pragma once

namespace qb {

// Installs the tools' answers; call once per process at start-up, before any scene exists
// (a second call asserts). Each answer finds the live service through its Instance when
// called and does nothing without one.
void InstallToolsLinks();

}  // namespace qb
