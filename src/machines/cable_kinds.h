// Cable kinds: the five cables the wire tool offers, by cable id (the index in WireTool::wires):
// 0 weld, 1 rope, 2 spring, 3 signal rope, 4 signal spring. Each is a registered template whose
// object carries the WireBehaviour, its line, its delete handle and, per kind, the Rope curve or
// the signal glow. The looks (textures, colours, widths) are handed in by the content.
#pragma once

#include <functional>
#include <string>

#include "machines/wire_behaviour.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace qb {

enum class CableKind { Weld = 0, Rope = 1, Spring = 2, SignalRope = 3, SignalSpring = 4 };
inline constexpr int kCableKindCount = 5;
inline constexpr int kWeldBreakForce = 500;  // N: holds a hanging crate, not a hard yank

struct CableLook {
    TexturePtr texture;  // nullptr: a plain line
    Color color = Color::White();
    float width = 0.06f;  // world units
    int sortingOrder = 40;
};

// "Cable Weld", "Cable Rope", ...; the empty string for an unknown id.
std::string CableTemplateName(int cableId);
// The display name of a kind: "Weld", "Rope", "Spring", "Signal rope", "Signal spring".
const char* CableDisplayName(int cableId);
WireType CableWireType(int cableId);
bool IsSignalCable(int cableId);
// Builds a fresh cable object of one kind.
GameObject& BuildCable(Scene& scene, int cableId, const CableLook& look);
// Registers the five templates; `look` gives each kind its look.
void RegisterCableTemplates(const std::function<CableLook(int cableId)>& look);

}  // namespace qb
