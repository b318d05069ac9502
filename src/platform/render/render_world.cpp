/*
 * Turns the registered renderers, cameras and lights into GPU passes. RenderFrame orders the
 * cameras, drops feeds nobody sees and hands the rest to RenderCamera, which Render also calls
 * directly for a single camera. There the CPU work comes first: BuildDrawList culls, sorts and
 * emits into a list. The device then fills the light buffer if lighting is active, draws the list
 * and applies post effects. The draw lists, sort items and stats are members reused from pass to
 * pass, so passes must run one after another.
 */
#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/light_2d.h"
#include "platform/render/render_device.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"

namespace qb {
namespace {
// Scratch target slots of the device.
constexpr int kSceneSlot = 0, kLightSlot = 1;

// Flipping the top bit makes signed orders compare correctly as unsigned: -1 becomes 0x7FFFFFFF
// and 0 becomes 0x80000000, so -1 sorts first. Without the flip, -1 would be 0xFFFFFFFF and land
// on top. Rank 2 with order -1 gives 0x000000027FFFFFFF.
uint64_t PrimaryKey(const Renderer& r) {
    // Rank in the high word, order biased to unsigned below it: one integer compare sorts both.
    auto rank =
        static_cast<uint64_t>(static_cast<uint32_t>(SortingLayers::RankOf(r.sortingLayerId())));
    auto order = static_cast<uint64_t>(static_cast<uint32_t>(r.sortingOrder) ^ 0x80000000u);
    return (rank << 32) | order;
}

bool InCullingMask(const Camera& camera, const Renderer& r) {
    int layer = r.gameObject().layer;
    // The range test must come before the shift, because shifting by a negative count is
    // undefined. A layer outside 0 to 31 is seen by no camera.
    return layer >= 0 && layer <= 31 && ((camera.cullingMask >> layer) & 1u);
}
}  // namespace

void RenderWorld::Add(Renderer& r) {
    // A repeated Add keeps the existing serial, and with it the renderer's place among equal keys.
    // Joining again after a Remove draws a new serial and moves it behind its equals.
    if (r.worldSlot_.index >= 0) return;
    r.joinSerial_ = nextSerial_++;
    renderers_.Add(r, r.worldSlot_);
}
void RenderWorld::Remove(Renderer& r) {
    renderers_.Remove(r.worldSlot_);
}
void RenderWorld::Add(Camera& c) {
    if (c.worldSlot_.index >= 0) return;
    c.joinSerial_ = nextSerial_++;
    cameras_.Add(c, c.worldSlot_);
}
void RenderWorld::Remove(Camera& c) {
    cameras_.Remove(c.worldSlot_);
}
void RenderWorld::Add(Light2D& l) {
    lights_.Add(l, l.worldSlot_);
}
void RenderWorld::Remove(Light2D& l) {
    lights_.Remove(l.worldSlot_);
}

bool RenderWorld::LightingActive() const {
    if (lights_.size() > 0) return true;
    return !(globalLightColor == Color::White()) || globalLightIntensity != 1.0f;
}

void RenderWorld::BuildDrawList(const Camera& camera, PixelSize output, DrawList& list) {
    list.Clear();
    sortItems_.clear();
    EmitContext context;
    context.view = camera.ViewBounds(output);
    // Cull before sorting: a camera that sees a corner of a large world sorts only that corner.
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_.At(i);
        if (!r || !InCullingMask(camera, *r) || !context.Visible(r->drawnBounds())) continue;
        sortItems_.push_back({PrimaryKey(*r), r->joinSerial(), r});
    }
    std::sort(sortItems_.begin(), sortItems_.end(), [](const SortItem& a, const SortItem& b) {
        // The registry is unordered and std::sort is not stable, so the serial settles ties;
        // otherwise overlapping sprites with equal keys could swap between frames.
        return a.primary != b.primary ? a.primary < b.primary : a.serial < b.serial;
    });
    stats_.renderersSorted = static_cast<int>(sortItems_.size());
    int drawn = 0;
    for (const SortItem& item : sortItems_) {
        // Index growth shows whether the renderer emitted anything. The batch count would not,
        // since geometry can join a batch that is already open.
        size_t before = list.indices().size();
        item.renderer->Draw(list, context);
        if (list.indices().size() != before) ++drawn;
    }
    sortItems_.clear();
    stats_.renderersDrawn = drawn;
    stats_.batches = static_cast<int>(list.batches().size());
}

void RenderWorld::BuildLightList(DrawList& list) {
    list.Clear();
    for (size_t i = 0; i < lights_.size(); ++i)
        if (const Light2D* light = lights_.At(i)) light->EmitLight(list);
}

bool RenderWorld::RenderFrame(PixelSize windowSize) {
    screenSize_ = windowSize;
    stats_.cameras = 0;
    std::vector<Camera*> order;  // borrowed for this call
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (Camera* c = cameras_.At(i)) order.push_back(c);
    std::sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->joinSerial_ < b->joinSerial_;
    });
    SelectSeenCameras(order, windowSize);
    bool ok = true;
    // The call stands left of && so that a failed camera does not stop the later ones from being
    // drawn.
    for (Camera* c : order) ok = RenderCamera(*c, windowSize) && ok;
    return ok;
}

void RenderWorld::SelectSeenCameras(std::vector<Camera*>& cameras, PixelSize windowSize) const {
    auto outputOf = [&](const Camera& c) {
        return c.targetTexture ? c.targetTexture->size() : windowSize;
    };
    std::vector<char> drawn(cameras.size());
    // Cameras without a screen are the starting set. Two feeds that see only each other's screens
    // are never reached from it, so neither is drawn.
    for (size_t i = 0; i < cameras.size(); ++i) drawn[i] = cameras[i]->shownOn.IsNull();
    // A feed is seen when its screen is in view of a drawn camera; that feed may in turn show
    // another one's screen, so repeat until nothing changes (a handful of cameras at most).
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < cameras.size(); ++i) {
            if (drawn[i]) continue;
            const Renderer* glass = cameras[i]->shownOn.Get();
            // A screen that is gone or not registered here cannot be seen, so its feed stays
            // undrawn.
            if (!glass || glass->worldSlot_.index < 0) continue;
            const Bounds where = glass->drawnBounds();
            for (size_t j = 0; j < cameras.size() && !drawn[i]; ++j) {
                if (!drawn[j] || j == i || !InCullingMask(*cameras[j], *glass)) continue;
                EmitContext view;
                view.view = cameras[j]->ViewBounds(outputOf(*cameras[j]));
                if (view.Visible(where)) drawn[i] = changed = true;
            }
        }
    }
    size_t kept = 0;
    // Compacts in place; kept never passes i, so no unread entry is overwritten and the depth
    // order survives.
    for (size_t i = 0; i < cameras.size(); ++i)
        if (drawn[i]) cameras[kept++] = cameras[i];
    cameras.resize(kept);
}

bool RenderWorld::Render(Camera& camera) {
    return RenderCamera(camera, screenSize_);
}

bool RenderWorld::RenderCamera(Camera& camera, PixelSize windowSize) {
    RenderDevice* device = RenderDevice::Current();
    if (!device) {
        if (!warnedNoContext_) Log::Warning("[render] no GL context: nothing is drawn");
        warnedNoContext_ = true;
        return false;
    }
    RenderTarget* output = camera.targetTexture.get();
    PixelSize size = output ? output->size() : windowSize;
    if (size.IsEmpty()) return false;
    ++stats_.cameras;

    Affine2 viewProjection = camera.ViewProjection(size);
    BuildDrawList(camera, size, drawList_);

    Texture* lightBuffer = nullptr;
    if (LightingActive()) {
        RenderTarget* lights = device->Scratch(kLightSlot, size, true);
        if (lights && device->BindTarget(lights, size)) {
            // The global light is the base colour to which DrawLights adds, so the clear must come
            // first. If the buffer cannot be had or bound, lightBuffer stays null and the scene is
            // drawn unlit.
            device->Clear(globalLightColor * globalLightIntensity);
            BuildLightList(lightList_);
            device->DrawLights(lightList_, viewProjection);
            lightList_.Clear();
            lightBuffer = lights->colorTexture().get();
        }
    }

    const bool post = camera.postEffects.Any();
    RenderTarget* sceneTarget = post ? device->Scratch(kSceneSlot, size, false) : output;
    bool ok = device->BindTarget(sceneTarget, size);
    if (ok) {
        // With post effects the scene goes into a reused scratch target, which must be cleared
        // whatever the clear mode or an earlier picture would show through. Without them, other
        // modes keep what the output already holds, so cameras can stack.
        if (camera.clearMode == ClearMode::SolidColor || post)
            device->Clear(camera.backgroundColor);
        float time = static_cast<float>(scene_.time().time());
        device->Draw(drawList_, {viewProjection, time, lightBuffer, size});
        if (post && sceneTarget && device->BindTarget(output, size))
            device->DrawPost(*sceneTarget->colorTexture(), camera.postEffects);
    }
    drawList_.Clear();
    // Runs after a failed bind too, so the window's framebuffer is the one left requested for
    // whatever draws next.
    device->BindTarget(nullptr, windowSize);
    return ok;
}

}  // namespace qb
