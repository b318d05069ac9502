// RenderWorld: the per-scene registry of what draws (renderers, cameras, 2D lights) and the
// frame entry point. The app calls RenderFrame(drawable size) once per frame after the scene's
// Frame; each enabled camera then draws, lowest depth first (ties: the order they were
// enabled), into its target or the window. A camera with a screen (a monitor's feed) is
// drawn only when that screen is in view of a camera that is drawn. Each camera:
//   1. cull by the camera's layer mask and view (before sorting), sort by (layer rank, order, join
//   order),
//      emit every renderer into one DrawList (batched by texture + material + mask);
//   2. when lights are in play, draw the light buffer (global light + each light, additive);
//   3. draw the list once, lit materials multiplied by the light buffer;
//   4. when the camera has post effects, the picture goes through them into the output.
// Headless scenes use RenderWorld freely; only RenderFrame/Render need a GL context and return
// false (with one log line) without one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/render/pixel_size.h"

namespace qb {

class Renderer;
class Camera;
class Light2D;

class RenderWorld : public SceneSystem {
  public:
    explicit RenderWorld(Scene& scene) : scene_(scene) {}

    Color globalLightColor = Color::White();
    float globalLightIntensity = 1;

    // Draws every enabled camera for a window whose drawable is `windowSize` pixels.
    bool RenderFrame(PixelSize windowSize);
    // Draws one camera now (into its target, or the window at the last frame's size).
    bool Render(Camera& camera);

    // The window's drawable size as of the last RenderFrame (cameras convert with it).
    PixelSize screenSize() const { return screenSize_; }
    void SetScreenSize(PixelSize size) { screenSize_ = size; }

    // The CPU half of a camera pass: culls, sorts and emits into `list` (cleared first).
    // RenderFrame uses it; benchmarks time it alone.
    void BuildDrawList(const Camera& camera, PixelSize output, DrawList& list);
    // True when a light buffer is needed: an enabled light or a global light other than
    // white at intensity 1.
    bool LightingActive() const;

    struct Stats {
        int cameras = 0;
        int renderersSorted = 0;  // in the camera's view and layers, last camera
        int renderersDrawn = 0;   // after culling, last camera
        int batches = 0;          // last camera
    };
    const Stats& lastStats() const { return stats_; }

    // --- Registration (components call these from OnEnable / OnDisable) ----------------
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light2D& light);
    void Remove(Light2D& light);
    size_t rendererCount() const { return renderers_.size(); }

  private:
    bool RenderCamera(Camera& camera, PixelSize windowSize);
    // Drops from `cameras` the ones with a screen that no drawn camera sees; keeps the order.
    void SelectSeenCameras(std::vector<Camera*>& cameras, PixelSize windowSize) const;
    void BuildLightList(DrawList& list);

    Scene& scene_;
    ComponentRegistry<Renderer, RegistryOrder::Unordered> renderers_;
    ComponentRegistry<Camera, RegistryOrder::Unordered> cameras_;
    ComponentRegistry<Light2D, RegistryOrder::Unordered> lights_;
    uint64_t nextSerial_ = 1;
    PixelSize screenSize_{1280, 720};
    Stats stats_;
    bool warnedNoContext_ = false;

    // Per-pass scratch, kept to reuse its memory; emptied before each pass returns.
    struct SortItem {
        uint64_t primary;  // layer rank and order
        uint64_t serial;
        Renderer* renderer;  // borrowed within BuildDrawList
    };
    std::vector<SortItem> sortItems_;
    DrawList drawList_, lightList_;
};

}  // namespace qb
