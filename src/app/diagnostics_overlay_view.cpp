// The diagnostics overlay's averages and its ImGui window; see diagnostics_overlay.h.
#include <imgui.h>

#include <vector>

#include "app/diagnostics_overlay.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_world.h"

namespace qb {

// Each frame moves the averages a twentieth of the way to the new value: from 16.7 ms, one frame
// of 100 ms lifts the average to about 20.8 ms, and normal frames then pull it back.
void DiagnosticsOverlay::Record(float frameSeconds, float workSeconds) {
    // An exponential average reads steady without a history buffer.
    constexpr float k = 0.05f;
    averageFrame_ += (frameSeconds - averageFrame_) * k;
    averageWork_ += (workSeconds - averageWork_) * k;
}

void DiagnosticsOverlay::Draw(Scene& scene) const {
    if (!visible) return;
    ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.6f);
    // NoInputs lets clicks and touches on this corner go through to what lies under it.
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                             ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##diagnostics", nullptr, flags)) {
        // The rate is the inverse of the averaged frame time, so 20 ms reads as 50 fps; the test
        // avoids dividing by zero.
        float fps = averageFrame_ > 0 ? 1.0f / averageFrame_ : 0;
        ImGui::Text("%.0f fps", static_cast<double>(fps));
        ImGui::Text("frame %.2f ms  (work %.2f ms)", static_cast<double>(averageFrame_ * 1000),
                    static_cast<double>(averageWork_ * 1000));
        std::vector<Rigidbody*> bodies;
        scene.FindObjectsOfType(bodies);
        ImGui::Text("bodies %zu  objects %zu", bodies.size(), scene.objects().size());
        // The line is left out when the scene has no RenderWorld.
        if (auto* render = scene.FindSystem<RenderWorld>())
            ImGui::Text("sprites %d  batches %d", render->lastStats().renderersDrawn,
                        render->lastStats().batches);
        ImGui::Text("time scale %.2f", static_cast<double>(scene.time().timeScale));
    }
    // ImGui wants an End for each Begin, even when Begin returned false.
    ImGui::End();
}

}  // namespace qb
