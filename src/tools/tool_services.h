// The tools' scene services, added by CreateToolServices in one documented order:
//   on the main camera object   CameraMovement (pan, zoom, follow), ShakeManager
//   "Tool Services"             RaycastController (the pointer ray; before the drag tool so a
//                               press is seen by both in one frame), then
//   "Resizer"                   the resize gizmo and its handles (before the drag tool, so a
//                               press on a handle keeps the drag tool from taking it), then
//   "Tool Services"             DragTool, ToolsManager (selects the move tool on its first
//                               frame), PinTool (enabled by ToolsManager), DescriptionManager
//   "Water Camera"              WaterCamera with its camera and picture quad
// Call it after the scene's main camera exists; without one the camera services are skipped.
#pragma once

namespace qb {

class GameObject;
class Scene;

struct ToolServicesDef {
    float touchZoomSpeed = 1.0f / 71.0f;  // overwritten by the settings every frame
    float zoomMinOrtho = 1, zoomMaxOrtho = 30;
    float minX = -58, maxX = 58;  // camera position bounds, world units
    float minY = -2, maxY = 40;
};

// Returns the "Tool Services" object.
GameObject& CreateToolServices(Scene& scene, const ToolServicesDef& def = {});

}  // namespace qb
