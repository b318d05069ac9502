/*
 * Builds the resize gizmo and keeps it on what it resizes. SetResizable is the switch: it points
 * the handles at one object, at a holder that the selected objects are parented to, or at nothing,
 * and shows or hides the gizmo to match. The handles then do the scaling by themselves, while
 * Update moves the gizmo after its target, closes it when the target is gone and keeps its size
 * steady on screen. The gizmo is a child of the Resizer's object, so hiding it leaves the Resizer
 * itself running.
 */
#include "tools/resizer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sorting_layers.h"
#include "platform/render/sprite_renderer.h"
#include "tools/context_actions.h"
#include "tools/resize_tool.h"
#include "tools/selecting_manager.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
// One row of the table that CreateResizer builds the handles from.
struct HandleLook {
    int axis;
    Vec2 at;  // gizmo-local position
    Color color, hold;
};
// Width to the right, height above, uniform on the diagonal between them.
constexpr HandleLook kHandles[] = {
    {0, {1.6f, 0}, {0.93f, 0.36f, 0.32f, 1}, {1, 0.7f, 0.66f, 1}},
    {1, {0, 1.6f}, {0.36f, 0.78f, 0.40f, 1}, {0.7f, 1, 0.72f, 1}},
    {2, {1.2f, 1.2f}, {0.98f, 0.80f, 0.28f, 1}, {1, 0.94f, 0.66f, 1}},
};
}  // namespace

Resizer& CreateResizer(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& root = scene.CreateObject("Resizer");
    GameObject& gizmo = scene.CreateObject("Resize Gizmo", &root.transform());
    auto& resizer = root.AddComponent<Resizer>();
    resizer.tr = Ref<GameObject>(gizmo);
    const int overlay = SortingLayers::IdOf("Foreground");
    for (const HandleLook& look : kHandles) {
        GameObject& handleObject = scene.CreateObject("Resize Handle", &gizmo.transform());
        // ResizeTool::Awake takes this position as the handle's home.
        handleObject.transform().SetLocalPosition(look.at);
        auto& line = handleObject.AddComponent<LineRenderer>();
        line.startWidth = line.endWidth = Resizer::kLineWidth;
        line.startColor = line.endColor = Color{look.color.r, look.color.g, look.color.b, 0.7f};
        line.SetSortingLayerId(overlay);
        line.sortingOrder = 100;
        SpritePtr picture = ResizeTool::handleSprite(look.axis);
        auto& sprite = handleObject.AddComponent<SpriteRenderer>(picture);
        sprite.SetSortingLayerId(overlay);
        sprite.sortingOrder = 101;
        if (!picture) sprite.color = look.color;  // plain worlds draw the lines alone
        auto& handle = handleObject.AddComponent<ResizeTool>();
        handle.axis = look.axis;
        handle.holdColor = look.hold;
        // Has to be set by the time ResizeTool::Awake runs, which reads the sprite's colour to
        // restore after a press.
        handle.spriteRenderer = Ref<SpriteRenderer>(sprite);
        handle.lineRenderer = Ref<LineRenderer>(line);
        resizer.resizeTools.emplace_back(handle);
    }
    // Hidden until SetResizable is given a target.
    gizmo.SetActive(false);
    return resizer;
}

void Resizer::Awake() {
    SceneService<Resizer>::Awake();
    // The scale the gizmo was made with is the base that KeepScreenSize multiplies.
    if (GameObject* gizmo = tr.Get()) {
        Vec3 s = gizmo->transform().localScale();
        startScale = {s.x, s.y};
    }
}

bool Resizer::IsShown() const {
    GameObject* gizmo = tr.Get();
    return gizmo && gizmo->activeSelf();
}

GameObject* Resizer::GroupHolder() const {
    return isResizingGroup ? resizingGroupTransform.Get() : nullptr;
}

ResizeTool* Resizer::Handle(int axis) const {
    // Any axis above 1 means uniform, on either side: asking for 5 finds the handle with axis 2.
    for (const Ref<ResizeTool>& handle : resizeTools)
        if (ResizeTool* h = handle.Get(); h && (h->axis == axis || (axis > 1 && h->axis > 1)))
            return h;
    return nullptr;
}

void Resizer::Show(bool shown) {
    if (GameObject* gizmo = tr.Get()) gizmo->SetActive(shown);
    // No camera has this size, so KeepScreenSize cannot take its early way out on the next update.
    lastOrthoSize = -1;  // sized afresh when shown
}

Bounds Resizer::PicturesBounds(const std::vector<PhysicalBehaviour*>& objects) {
    Bounds all;
    for (PhysicalBehaviour* physical : objects) {
        const SpriteRenderer* sprite = physical->spriteRenderer.Get();
        Bounds b = sprite ? sprite->bounds() : Bounds{};
        // An object without a picture counts as a point at its position, so it still pulls on the
        // group's centre.
        if (b.empty)
            all.Encapsulate(physical->transform().position());
        else
            all.Encapsulate(b);
    }
    return all;
}

void Resizer::SetResizable(Transform* target) {
    // The old group is dissolved before the selection is read below. Otherwise moving the gizmo
    // from a group to a single object would find the old selection and form the group again.
    isResizingGroup = false;
    if (!resizingGroup.empty()) {
        resizingGroup.clear();
        if (SelectingManager::Instance) SelectingManager::Instance->ClearSelecting();
    }
    std::vector<PhysicalBehaviour*> selected = SelectingManager::SelectedLive();
    GameObject* shownOn = target ? &target->gameObject() : nullptr;
    // A group needs two or more live selected objects. With them, the target merely says that the
    // gizmo should open: the group is made of the selection, whether or not the target belongs to
    // it.
    if (!target || selected.size() < 2) {
        for (const Ref<ResizeTool>& handle : resizeTools)
            if (ResizeTool* h = handle.Get()) h->SetTarget(shownOn);
        resizable = Ref<GameObject>(shownOn);
    } else {
        GameObject& holder = scene().CreateObject("Resize Group");
        // Undoes the turn the gizmo may have taken from a single object; Update does not set a
        // rotation in group mode.
        if (GameObject* gizmo = tr.Get()) gizmo->transform().SetRotation(0);
        resizingGroupTransform = Ref<GameObject>(holder);
        // Placed before the objects join it, as moving it later would carry them along. Scaling
        // then spreads them around the middle: pictures spanning x 0 to 4 and 6 to 10 put it at 5.
        holder.transform().SetPosition(PicturesBounds(selected).center);
        for (PhysicalBehaviour* physical : selected)
            physical->transform().SetParent(&holder.transform(), true);
        // Left empty in group mode, because Update checks it first and would follow a single
        // object.
        resizable = nullptr;
        resizingGroup.assign(SelectingManager::selectedObjects.begin(),
                             SelectingManager::selectedObjects.end());
        for (const Ref<ResizeTool>& handle : resizeTools)
            if (ResizeTool* h = handle.Get()) h->SetGroup(&holder);
        isResizingGroup = true;
        shownOn = &holder;
    }
    if (GameObject* gizmo = tr.Get(); gizmo && shownOn)
        gizmo->transform().SetPosition(shownOn->transform().position());
    Show(shownOn != nullptr);
}

void Resizer::StopResizing() {
    // The context menu's own stop is preferred, as it keeps a record of the object being resized;
    // the gizmo is closed directly only without one.
    if (ContextActions::Instance)
        ContextActions::Instance->StopResizing();
    else
        SetResizable(nullptr);
}

void Resizer::KeepScreenSize() {
    Camera* cam = camera.Get();
    // Looked up again whenever the remembered camera is gone.
    if (!cam) {
        cam = Utility::MainCamera(scene());
        camera = Ref<Camera>(cam);
    }
    GameObject* gizmo = tr.Get();
    if (!cam || !gizmo) return;
    float size = cam->orthographicSize;
    // The work below is done only after a zoom or after Show.
    if (size == lastOrthoSize) return;
    lastOrthoSize = size;
    // Grows in the world with the camera's view: at twice the reference size the gizmo is twice as
    // large, and so looks the same on screen.
    float s = startScale.x * size / kReferenceOrthoSize;
    if (!(s > kMinGizmoScale)) return;
    gizmo->transform().SetLocalScale({s, s, 1});
    // The lines run between world points, so their width is scaled by hand along with the gizmo.
    for (const Ref<ResizeTool>& handle : resizeTools)
        if (ResizeTool* h = handle.Get())
            if (LineRenderer* line = h->lineRenderer.Get())
                line->startWidth = line->endWidth = kLineWidth * s;
}

void Resizer::Update() {
    GameObject* gizmo = tr.Get();
    if (!gizmo || !gizmo->activeSelf()) return;
    Transform& g = gizmo->transform();
    if (GameObject* object = resizable.Get()) {
        // An object that is switched off or about to be destroyed closes the gizmo before its
        // position is used.
        if (!object->activeInHierarchy() || object->isDestroyQueued()) {
            StopResizing();
            return;
        }
        // Following on either axis keeps the gizmo on an object that slides along the ground.
        Vec2 at = object->transform().position();
        if (at != g.position()) g.SetPosition(at);
        float angle = object->transform().rotation();
        // Compared as an angle difference, so 359 and 1 degrees are 2 apart, not 358. The
        // tolerance avoids writing the rotation again for rounding noise.
        if (std::fabs(DeltaAngle(g.rotation(), angle)) > 1e-4f) g.SetRotation(angle);
    } else if (isResizingGroup) {
        // Lost members go first, because PicturesBounds uses each pointer without checking it.
        std::erase_if(resizingGroup, [](const Ref<PhysicalBehaviour>& p) {
            return !p || p->gameObject().isDestroyQueued();
        });
        if (resizingGroup.empty()) {
            StopResizing();
            return;
        }
        std::vector<PhysicalBehaviour*> live;
        for (const Ref<PhysicalBehaviour>& p : resizingGroup) live.push_back(p.Get());
        // Follows the members' pictures rather than the holder, as they may move on their own.
        g.SetPosition(PicturesBounds(live).center);
    } else {
        // Reached when the single target no longer exists, since its handle is then empty.
        StopResizing();
        return;
    }
    KeepScreenSize();
}

}  // namespace qb
