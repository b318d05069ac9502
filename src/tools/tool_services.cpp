/*
 * Builds the objects and components behind the tools and wires their references while the scene's
 * build scope holds back their waking. The camera found at the start decides whether the camera
 * movement, shake and water view are made; the pointer, drag, pin and description services are
 * made either way. Creation order matters between the pointer ray, the resizer and the drag tool.
 */
#include "tools/tool_services.h"

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "tools/camera_movement.h"
#include "tools/description_manager.h"
#include "tools/drag_tool.h"
#include "tools/pin_tool.h"
#include "tools/raycast_controller.h"
#include "tools/resizer.h"
#include "tools/shake_manager.h"
#include "tools/tools_manager.h"
#include "tools/water_camera.h"
#include "world/utility.h"

namespace qb {

GameObject& CreateToolServices(Scene& scene, const ToolServicesDef& def) {
    Scene::BuildScope build(scene);  // every service wakes once all of them exist
    Camera* mainCamera = Utility::MainCamera(scene);
    if (!mainCamera) {  // cameras are not enabled yet while the scene is being built
        // The search does not stop at the first match: if several tagged objects carry a Camera,
        // the last one is used.
        for (auto& o : scene.objects())
            if (o->tag == "MainCamera")
                if (auto* c = o->GetComponent<Camera>()) mainCamera = c;
    }
    CameraMovement* movement = nullptr;
    if (mainCamera) {
        GameObject& cameraObject = mainCamera->gameObject();
        movement = &cameraObject.AddComponent<CameraMovement>();
        movement->touchZoomSpeed = def.touchZoomSpeed;
        movement->zoomMinOrtho = def.zoomMinOrtho;
        movement->zoomMaxOrtho = def.zoomMaxOrtho;
        movement->movementMinBounds = {def.minX, def.minY};
        movement->movementMaxBounds = {def.maxX, def.maxY};
        // The start size is whatever the scene gave its camera, not a value from `def`.
        movement->startOrtho = mainCamera->orthographicSize;
        cameraObject.AddComponent<ShakeManager>();
    }

    GameObject& services = scene.CreateObject("Tool Services");
    services.AddComponent<RaycastController>();
    CreateResizer(scene);
    services.AddComponent<DragTool>();
    auto& tools = services.AddComponent<ToolsManager>();
    auto& pins = services.AddComponent<PinTool>();
    // Lets ToolsManager switch the pin tool on and off. wireTool is not set here.
    tools.pinTool = Ref<Component>(pins);
    services.AddComponent<DescriptionManager>();

    if (mainCamera) {
        GameObject& water = scene.CreateObject("Water Camera");
        water.transform().SetPosition(mainCamera->transform().position());
        auto& waterView = water.AddComponent<Camera>();
        waterView.cullingMask = 0;  // water bodies draw themselves here once there are any
        waterView.clearMode = ClearMode::None;
        waterView.SetEnabled(false);
        // A child of the water camera's object, so the picture moves along with it.
        GameObject& quad = scene.CreateObject("Water Picture", &water.transform());
        quad.AddComponent<SpriteRenderer>();
        auto& tracker = water.AddComponent<WaterCamera>();
        tracker.mainCameraTransform = Ref<GameObject>(mainCamera->gameObject());
        tracker.rendererTransform = Ref<GameObject>(quad);
        tracker.mainCamera = Ref<Camera>(*mainCamera);
        tracker.thisCamera = Ref<Camera>(waterView);
        // `movement` is set here, because both blocks depend on the same mainCamera test.
        movement->waterCamera = Ref<WaterCamera>(tracker);
    }
    return services;
}

}  // namespace qb
