/*
 * Turns a cable id into its names, its wire type and a finished scene object. BuildCable joins the
 * id lookups: it makes one object, gives it a two-point line and hangs on it the parts that kind
 * needs. RegisterCableTemplates wraps that build in one factory per id, under the name
 * CableTemplateName gives. The two name tables and the CableKind values share one numbering, so a
 * new kind must be entered in both tables and in the lookups together.
 */
#include "machines/cable_kinds.h"

#include "machines/removable_wire.h"
#include "machines/rope.h"
#include "machines/signal_cable_behaviour.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace qb {

namespace {
constexpr const char* kNames[kCableKindCount] = {"Weld", "Rope", "Spring", "Signal rope",
                                                 "Signal spring"};
// Guards the table lookups: -1 and 5 are both turned away before they can index past an array.
bool Known(int cableId) {
    return cableId >= 0 && cableId < kCableKindCount;
}
}  // namespace

std::string CableTemplateName(int cableId) {
    static const char* const kTemplates[kCableKindCount] = {
        "Cable Weld", "Cable Rope", "Cable Spring", "Cable Signal Rope", "Cable Signal Spring"};
    return Known(cableId) ? kTemplates[cableId] : "";
}

const char* CableDisplayName(int cableId) {
    return Known(cableId) ? kNames[cableId] : "";
}

WireType CableWireType(int cableId) {
    switch (static_cast<CableKind>(cableId)) {
        case CableKind::Rope:
        case CableKind::SignalRope:
            return WireType::Rope;
        case CableKind::Spring:
        case CableKind::SignalSpring:
            return WireType::Spring;
        // Weld lands here and so does an unknown id: 7 has empty names but still counts as Fixed.
        default:
            return WireType::Fixed;
    }
}

bool IsSignalCable(int cableId) {
    return cableId == static_cast<int>(CableKind::SignalRope) ||
           cableId == static_cast<int>(CableKind::SignalSpring);
}

GameObject& BuildCable(Scene& scene, int cableId, const CableLook& look) {
    GameObject& cable = scene.CreateObject(CableTemplateName(cableId));
    auto& line = cable.AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.startWidth = line.endWidth = look.width;
    line.startColor = line.endColor = look.color;
    line.texture = look.texture;
    // The spring's coil is scaled to its length when it connects; the others repeat once per
    // world unit.
    line.textureMode = CableWireType(cableId) == WireType::Spring ? LineTextureMode::Stretch
                                                                  : LineTextureMode::Tile;
    line.sortingOrder = look.sortingOrder;
    // The line was added first because the wire, the delete handle, the rope and the glow all
    // point at that one component.
    auto& wire = cable.AddComponent<WireBehaviour>();
    wire.wireType = CableWireType(cableId);
    wire.isSignal = IsSignalCable(cableId);
    wire.id = cableId;
    wire.lr = &line;
    if (wire.wireType == WireType::Fixed) wire.breakForce = kWeldBreakForce;
    auto& removable = cable.AddComponent<RemovableWire>();
    removable.lineRenderer = &line;
    if (wire.wireType == WireType::Rope) {
        auto& rope = cable.AddComponent<Rope>();
        rope.lineRenderer = &line;
        rope.SetEnabled(false);  // started by Connect
        removable.straight = false;
    }
    // Being a signal is independent of the wire type: kind 3 gets both a Rope and a glow, kind 4
    // only the glow.
    if (wire.isSignal) {
        line.SetSharedMaterial(Material::Create("Quobble/LineGlow"));
        auto& glow = cable.AddComponent<SignalCableBehaviour>();
        glow.lineRenderer = &line;
        wire.signalCableBehaviour = &glow;
    }
    return cable;
}

void RegisterCableTemplates(const std::function<CableLook(int cableId)>& look) {
    for (int id = 0; id < kCableKindCount; ++id) {
        // The look is fetched now and copied into the factory, so `look` itself need not outlive
        // this call.
        CableLook chosen = look(id);
        Templates::Register(CableTemplateName(id), [id, chosen](Scene& scene) -> GameObject& {
            return BuildCable(scene, id, chosen);
        });
    }
}

}  // namespace qb
