// WireTool: draws cables by hand. A press on a physical object starts a cable of the chosen
// kind there; while held, the loose end follows the pointer; the release ends it on the solid
// object under the pointer, or ties it to that point of the world when nothing physical is
// there. Escape, switching tools or losing the pointer drops the cable being drawn.
//
// Invariants:
// - currentCable is set exactly while a cable is being drawn; camera panning and new drags are
//   blocked for exactly that time.
// - A cable is registered (the first object's connectedWires, the world registry, the object's
//   DestructionBehaviour) from its press on, and connected only on its release.
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/scene_service.h"

namespace qb {

class LineRenderer;
class PhysicalBehaviour;
class WireBehaviour;

struct Wire {
    std::string cablePrefab;  // the template of one cable kind
};

class WireTool : public SceneService<WireTool> {
    QB_COMPONENT(WireTool)
  public:
    WireTool();

    // --- Template settings (not saved) ---
    std::vector<Wire> wires;  // the cable kinds, by cable id

    // --- Runtime (rebuilt on load, never copied) ---
    int currentCableId = 0;
    Ref<GameObject> currentCable;
    Ref<WireBehaviour> currentBehaviour;
    Ref<LineRenderer> currentLineRenderer;

    // Ends the cable being drawn on an object / at a point in space.
    void CreateLastPoint(PhysicalBehaviour& secondObject, Vec2 at);
    void CreateLastPoint(Vec2 position);
    // Ends drawing (the cable stays, connected or not).
    void ResetParametres();
    // Drops the cable being drawn.
    void CancelCable();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void StartCable(PhysicalBehaviour& first, Vec2 at);
    void FinishCable(Vec2 at);
    void Block(bool blocked);
    bool blocked_ = false;
};

// Adds the wire tool to a scene that has the tool switch and hands it to the switch, disabled
// until the Wire tool is chosen.
WireTool& CreateWireToolService(Scene& scene);

// Registers the cable with the object's DestructionBehaviour when that one deactivates on
// destruction, so the cable goes when the object breaks.
void RegisterWithDestruction(PhysicalBehaviour& physical, GameObject& cable);

}  // namespace qb
