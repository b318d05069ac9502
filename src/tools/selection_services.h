// Selection services: the scene objects that carry rectangle selection and the context menu
// (SelectingManager, ContextButton, ContextMenu, ContextActions and the selection rectangle's
// view; the scene's HUD composer draws the menu itself), with the sandbox's menu data: the
// permanent "Activate" and "Delete" buttons and the default action that closes the menu after
// every press. The world reaches them through the slots that InstallToolsLinks fills
// (tools/tools_links.h).
#pragma once

namespace qb {

class GameObject;
class Scene;

// Creates the selection services object of `scene` and returns it.
GameObject& CreateSelectionServices(Scene& scene);

}  // namespace qb
