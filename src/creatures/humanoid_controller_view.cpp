// Drawing the player control with Dear ImGui; see humanoid_controller_view.h.
#include "creatures/humanoid_controller_view.h"

#include <imgui.h>

#include <algorithm>
#include <string>

#include "creatures/humanoid_controller.h"
#include "platform/input/current_input.h"
#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_context.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_style.h"

namespace qb {

namespace {

constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus;

// The icon of a sprite, its picture's corners in ImGui's top-left UV order.
UiIcon SpriteIcon(const SpritePtr& sprite) {
    UiIcon icon;
    if (!sprite || !sprite->texture()) return icon;
    const TexturePtr& texture = sprite->texture();
    icon.glTexture = texture->GpuId();
    const Rect r = sprite->rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    icon.uv0 = {r.x / w, (r.y + r.height) / h};
    icon.uv1 = {(r.x + r.width) / w, r.y / h};
    return icon;
}

// A button that records where it was drawn; a disabled one is drawn dimmed and never pressed.
// `quiet` draws it in the panel colour: the arm buttons of the arm the stick does not steer.
bool PanelButton(const std::string& label, ImVec2 size, bool enabled = true, bool quiet = false) {
    if (quiet) ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
    ImGui::BeginDisabled(!enabled);
    const bool pressed = ImGui::Button(label.c_str(), size);
    ImGui::EndDisabled();
    if (quiet) ImGui::PopStyleColor();
    if (enabled) ButtonLocator::RecordLastItem(label);
    return pressed && enabled;
}

}  // namespace

void HideHumanoidControls(HumanoidController& controller) {
    if (!HumanoidController::isControlling || !controller.controlPanel) return;
    controller.SetJoystickValues({}, {});
}

void DrawHumanoidControls(UiContext& ui, HumanoidController& controller) {
    if (!HumanoidController::isControlling || !controller.controlPanel) return;
    const ImGuiIO& io = ImGui::GetIO();
    const float target = ui.Metrics().touchTarget;
    const float margin = target * 0.2f;
    UiLayout& layout = ui.Layout();
    // Thumbs reach the bottom corners, so on a phone the sticks stand on the inventory (or the
    // bottom edge), never lower than a little below the middle of the screen, the walk stick
    // beside the tool column. A mouse reaches anywhere, and there the bottom of the free area is
    // where the creatures stand on the ground: on a desktop the sticks hang in the top corners,
    // over the sky, the walk stick under the control panel and the arm stick under the top bar.
    const UiRect free = layout.FreeArea();
    const Input* input = CurrentInput();
    const bool thumbs =
        ui.Metrics().handheld || (input && input->LastPointerSource() == PointerSource::Finger);
    const float floor = std::clamp(free.max.y, io.DisplaySize.y * 0.45f, io.DisplaySize.y) - margin;
    const float left = free.min.x + margin;
    const float radius = target * 1.5f;
    const ImVec2 button{target * 1.6f, target};
    const float panelBottom = margin + target + ImGui::GetStyle().WindowPadding.y * 2;
    const float walkY = thumbs ? floor : panelBottom + margin;
    const float armY = thumbs ? floor : free.min.y + margin;
    const float stickPivotY = thumbs ? 1.0f : 0.0f;  // standing on the floor, or hanging

    // Walk joystick, beside the tool column.
    Vec2 walk, arm;
    ImGui::SetNextWindowPos({left, walkY}, ImGuiCond_Always, {0, stickPivotY});
    ImGui::SetNextWindowBgAlpha(0);
    if (ImGui::Begin("##walk joystick", nullptr, kPanelFlags)) {
        walk = Joystick(ui, "walk", radius);
        ReserveCurrentWindow(layout, "walk joystick");
    }
    ImGui::End();

    // Arm joystick, at the right edge.
    float armTop = armY, armLeft = io.DisplaySize.x - margin;
    ImGui::SetNextWindowPos({io.DisplaySize.x - margin, armY}, ImGuiCond_Always, {1, stickPivotY});
    ImGui::SetNextWindowBgAlpha(0);
    if (ImGui::Begin("##arm joystick", nullptr, kPanelFlags)) {
        arm = Joystick(ui, "arm", radius);
        armTop = ImGui::GetWindowPos().y;
        armLeft = ImGui::GetWindowPos().x;
        ReserveCurrentWindow(layout, "arm joystick");
    }
    ImGui::End();
    controller.SetJoystickValues(walk, arm);

    // The arm and jump buttons by it, one row per arm: "Grab", "Use", and "Jump" or "Switch Arm" at
    // the end of the row, so the middle of the screen stays on the creature.
    if (controller.variableButtons) {
        // Rows of buttons with the window's padding. Hanging from the top on a desktop, they
        // stand left of the stick at its height, to stay over the sky; on a phone above the
        // standing stick, or beside it on the same floor when they do not fit above it.
        const ImGuiStyle& style = ImGui::GetStyle();
        const int rows = std::max(2, static_cast<int>(controller.arms.size()) + 1);
        const float height = static_cast<float>(rows) * (button.y + style.ItemSpacing.y) -
                             style.ItemSpacing.y + style.WindowPadding.y * 2;
        if (!thumbs)
            ImGui::SetNextWindowPos({armLeft - margin, armTop}, ImGuiCond_Always, {1, 0});
        else if (armTop - height < free.min.y)
            ImGui::SetNextWindowPos({armLeft - margin, floor}, ImGuiCond_Always, {1, 1});
        else
            ImGui::SetNextWindowPos({io.DisplaySize.x - margin, armTop}, ImGuiCond_Always, {1, 1});
        ImGui::SetNextWindowBgAlpha(0);
        if (ImGui::Begin("##control actions", nullptr, kPanelFlags)) {
            const int armCount = static_cast<int>(controller.arms.size());
            auto sized = [&](const char* label) {
                const float text =
                    ImGui::CalcTextSize(label).x + ImGui::GetStyle().FramePadding.x * 2;
                return ImVec2{std::max(button.x, text), button.y};
            };
            for (int i = 0; i < std::max(armCount, 1); ++i) {
                if (i < armCount) {
                    const std::string n = std::to_string(i + 1);
                    // The arm the stick steers is lit, the other one quiet.
                    const bool steered = controller.armJoystick.controlledArm == i;
                    if (PanelButton("Grab " + n, button, true, !steered)) controller.InteractArm(i);
                    ImGui::SameLine();
                    const bool usable =
                        static_cast<size_t>(i) < controller.grabbedInteractButtons.size() &&
                        controller.grabbedInteractButtons[static_cast<size_t>(i)];
                    if (PanelButton("Use " + n, button, usable)) controller.GrabbedInteract(i);
                    if (i < 2) ImGui::SameLine();
                }
                if (i == 0) {
                    if (PanelButton("Jump", sized("Switch Arm"))) controller.Jump();
                } else if (i == 1) {
                    if (PanelButton("Switch Arm", sized("Switch Arm")))
                        controller.SwitchControlledArm();
                }
            }
            ReserveCurrentWindow(layout, "control actions");
        }
        ImGui::End();
    }

    // The creature's icon, camera follow and stop, at the top beside the tool column; it moves
    // along the top, or below the top bar, when the two would meet.
    const ImVec2 follow{target * 1.9f, target}, stop{target * 2.9f, target};
    const ImGuiStyle& style = ImGui::GetStyle();
    const Vec2 panelSize{
        style.WindowPadding.x * 2 + target + follow.x + stop.x + style.ItemSpacing.x * 2,
        style.WindowPadding.y * 2 + target};
    const UiRect panel =
        layout.Place(panelSize, {left, margin}, {.gap = margin, .moveCost = {1, 4}});
    ImGui::SetNextWindowPos({panel.min.x, panel.min.y}, ImGuiCond_Always);
    ImGui::SetNextWindowSize({panelSize.x, panelSize.y}, ImGuiCond_Always);  // as placed
    if (ImGui::Begin("##control panel", nullptr,
                     kPanelFlags & ~ImGuiWindowFlags_AlwaysAutoResize)) {
        ReserveCurrentWindow(layout, "control panel");
        Icon(SpriteIcon(controller.controlIcon), {target, target});
        ImGui::SameLine();
        if (PanelButton(controller.isFollowing ? "Unfollow" : "Follow", follow))
            controller.Follow();
        ImGui::SameLine();
        if (PanelButton("Stop Control", stop)) controller.StopControl();
    }
    ImGui::End();
}

}  // namespace qb
