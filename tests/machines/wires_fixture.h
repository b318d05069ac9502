// A small world for the cable tests: the tools' world (camera, tool services, a static ground
// whose top is y = 0, crates) with the wire tool, the five cable kinds in plain looks, and
// helpers that draw cables through real touches and make signal sources and targets.
#pragma once

#include "machines/cable_kinds.h"
#include "machines/signal_source.h"
#include "machines/wire_behaviour.h"
#include "machines/wire_tool.h"
#include "tools/tools_fixture.h"
#include "world/interactable.h"

namespace qb::test {

struct WiresFixture : ToolsFixture {
    WiresFixture() {
        RegisterCableTemplates([](int) { return CableLook{}; });
        Scene::BuildScope build(scene);
        GameObject& holder = scene.CreateObject("Wire Tool");
        WireTool& tool = holder.AddComponent<WireTool>();
        tool.SetEnabled(false);
        tools().wireTool = &tool;
    }

    // Draws a cable of kind `cable` with the wire tool, from `from` to `to` (world points), and
    // returns it (nullptr when none was made).
    WireBehaviour* Draw(int cable, Vec2 from, Vec2 to) {
        tools().SelectTool();
        tools().SelectWire(cable);
        Frame();
        Down(from);
        Move((from + to) * 0.5f);
        Move(to);
        Up(to);
        Frame();
        return LastCable();
    }

    // The newest live cable, or nullptr.
    WireBehaviour* LastCable() {
        WireBehaviour* found = nullptr;
        for (const auto& object : scene.objects())
            if (auto* wire = object->GetComponent<WireBehaviour>();
                wire && !object->isDestroyQueued())
                found = wire;
        return found;
    }

    // A crate whose taps flip a signal source.
    SignalSource& Switch(Vec2 at) {
        GameObject& box = Crate(at);
        Scene::BuildScope build(scene);
        auto& source = box.AddComponent<SignalSource>();
        box.AddComponent<Interactable>().onInteract.AddListener(source, &SignalSource::TurnSignal);
        return source;
    }

    // A crate that counts its activations.
    Interactable& Target(Vec2 at, int& activations, bool canBeToggle = false) {
        GameObject& box = Crate(at);
        Scene::BuildScope build(scene);
        auto& device = box.AddComponent<Interactable>();
        device.canBeToggle = canBeToggle;
        device.onInteract.AddListener([&activations] { ++activations; });
        return device;
    }
};

}  // namespace qb::test
