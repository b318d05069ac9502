/*
 * Finds what lies under the pointer and passes a press on to it. HitsAt gathers the colliders at a
 * point, reduces them to one entry per object and sorts them by drawing order; HitArray and
 * UseRaycast apply that to the pointer, and UseRaycast also stores the winner in the shared `hit`.
 * Update runs the pick on a press and calls the object's own handlers.
 */
#include "tools/raycast_controller.h"

#include <algorithm>
#include <tuple>

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_layers.h"
#include "tools/game_input.h"
#include "tools/tools_manager.h"
#include "tools/wire_deleter.h"
#include "world/interactable.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
// Drawing rank of an object: its own renderer, else the first one among its children.
std::tuple<int, int, int> DrawRank(const GameObject& object) {
    // Compared left to right, larger on top: {2, 0, 5} beats {1, 9, 8} because the layer decides
    // first. The object number breaks ties in favour of the newer object.
    const Renderer* renderer = object.GetComponent<Renderer>();
    if (!renderer) renderer = object.GetComponentInChildren<Renderer>();
    if (!renderer) return {-1, 0, object.number()};
    return {SortingLayers::RankOf(renderer->sortingLayerId()), renderer->sortingOrder,
            object.number()};
}
}  // namespace

std::vector<PointerHit> RaycastController::HitsAt(Scene& scene, Vec2 worldPoint) {
    const uint32_t mask = ~(1u << kIgnoredLayer);
    std::vector<RaycastHit> raw =
        scene.System<PhysicsWorld>().RaycastAll(worldPoint, {0, 0}, kRayDistance, mask);
    std::vector<std::pair<std::tuple<int, int, int>, PointerHit>> ranked;
    for (const RaycastHit& r : raw) {
        Transform* t = r.transform();
        if (!t) continue;
        GameObject& object = t->gameObject();
        // An object with several colliders is hit more than once; the first hit is kept with its
        // point and normal.
        bool seen = std::any_of(ranked.begin(), ranked.end(),
                                [&](const auto& e) { return e.second.object.Get() == &object; });
        if (seen) continue;
        ranked.push_back(
            {DrawRank(object), PointerHit{Ref<GameObject>(object), r.point, r.normal}});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<PointerHit> hits;
    hits.reserve(ranked.size());
    for (auto& e : ranked) hits.push_back(e.second);
    return hits;
}

std::vector<PointerHit> RaycastController::HitArray(Scene& scene) {
    return HitsAt(scene, Utility::mousePosition(scene));
}

PointerHit RaycastController::UseRaycast(Scene& scene) {
    std::vector<PointerHit> hits = HitArray(scene);
    // A miss overwrites `hit` with an empty one, so no earlier result lingers.
    hit = hits.empty() ? PointerHit{} : hits.front();
    return hit;
}

void RaycastController::Update() {
    // A release goes before a press: in a hand-over both land in one frame.
    if (GameInput::IsPointerUp()) detectedObject = nullptr;
    if (GameInput::IsPointerDown() && !Utility::IsPointerOverUIObject()) {
        PointerHit pressed = UseRaycast(scene());
        if (GameObject* object = pressed.object.Get()) {
            if (auto* physical = object->GetComponent<PhysicalBehaviour>()) {
                physical->ContextClick();
                detectedObject = Ref<PhysicalBehaviour>(physical);
                ToolsManager* tools = ToolsManager::Instance;
                if (tools && tools->isInteractTool)
                    if (auto* interactable = object->GetComponent<Interactable>())
                        interactable->Interact();
            } else if (ToolsManager::Instance && ToolsManager::Instance->isWireDeleting) {
                if (auto* deleter = object->GetComponent<WireDeleter>()) deleter->Interact();
            }
        }
    }
}

}  // namespace qb
