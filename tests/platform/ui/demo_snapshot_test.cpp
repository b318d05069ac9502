// A demo screen with every kind of UI the game shows (buttons, an icon button, rich text, the
// joystick held by a finger, the colour picker, and a confirmation modal with Chinese text),
// rendered offscreen. The test checks a few pixels; with QUOBBLE_UI_SNAPSHOT_DIR set it also
// writes the pictures as PNG files there for a person to look at.
#include <fstream>

#include "platform/codecs/png_codec.h"
#include "platform/render/texture.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rich_text_view.h"
#include "platform/ui/ui_icon.h"
#include "platform/ui/ui_style.h"
#include "ui_harness.h"

namespace qb {
namespace {

// A 16 x 16 arrow pointing up: shows upright only if the icon UVs are right.
std::shared_ptr<Texture> ArrowIcon() {
    Image image(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool head = y >= 8 && std::abs(x - 8) <= (15 - y);
            const bool shaft = y < 8 && x >= 6 && x <= 9;
            if (head || shaft) image.Set(x, y, {255, 200, 40, 255});
        }
    return Texture::FromImage(std::move(image));
}

void WritePng(const Image& image, const char* name) {
    const char* dir = std::getenv("QUOBBLE_UI_SNAPSHOT_DIR");
    if (!dir || !*dir) return;
    const std::vector<uint8_t> png = EncodePng(image);
    std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

Rgba8 Pixel(const Image& image, Vec2 screen) {
    return image.Get(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

TEST_F(UiHarness, DemoScreenRendersLegiblyWithCjkText) {
    std::shared_ptr<Texture> arrow = ArrowIcon();
    ASSERT_TRUE(arrow);
    ColorPicker picker;
    Color paint{0.95f, 0.35f, 0.2f, 1};
    picker.Open(paint, [&](Color c) { paint = c; });
    bool askClear = false;
    ImVec2 spawnMin, spawnMax, stickMin, stickMax;

    auto screen = [&] {
        const ImGuiWindowFlags fixed =
            ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize;
        ImGui::SetNextWindowPos({24, 24});
        ImGui::Begin("tools", nullptr, fixed);
        ImGui::PushFont(ui->TitleFont());
        ImGui::TextUnformatted("Sandbox");
        ImGui::PopFont();
        ImGui::Button("Spawn", {220, 0});
        spawnMin = ImGui::GetItemRectMin();
        spawnMax = ImGui::GetItemRectMax();
        ImGui::Button("Pause", {220, 0});
        if (ImGui::Button("Clear world", {220, 0})) askClear = true;
        IconButton("up", {arrow->GpuId()}, "Lift", {220, 0});
        RichText("Set <color=#FFB020>Team</color> colour\nDrag items into the world",
                 {.wrapWidth = 320});
        ImGui::End();

        ImGui::SetNextWindowPos({24, 704}, ImGuiCond_Always, {0, 1});
        ImGui::Begin("pad", nullptr, fixed | ImGuiWindowFlags_NoBackground);
        Joystick(*ui, "walk");
        stickMin = ImGui::GetItemRectMin();
        stickMax = ImGui::GetItemRectMax();
        ImGui::End();

        ImGui::SetNextWindowPos({1256, 24}, ImGuiCond_Always, {1, 0});
        ImGui::Begin("paint", nullptr, fixed);
        ImGui::TextUnformatted("Lamp colour");
        picker.Draw(*ui);
        ImGui::End();

        if (askClear) ImGui::OpenPopup("confirm");
        ImGui::SetNextWindowPos({640, 360}, ImGuiCond_Always, {0.5f, 0.5f});
        ImGui::SetNextWindowSize({560, 0});
        if (ImGui::BeginPopupModal("confirm", nullptr,
                                   ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize)) {
            // The longest game text: CJK wraps between characters.
            RichText(
                "您确定要将此元素设置为背景吗？此后，您只能通过所有元素列表访问其设置，直到背景状态"
                "被禁用\n"
                "<color=#FFB020>此操作无法撤消</color>",
                {.centered = true});
            const float half =
                (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
            ImGui::PushStyleColor(ImGuiCol_Button, UiPalette::kPanelRaised);
            if (ImGui::Button("No", {half, 0})) ImGui::CloseCurrentPopup();
            ImGui::PopStyleColor();
            ImGui::SameLine();
            if (ImGui::Button("Yes", {half, 0})) ImGui::CloseCurrentPopup();
            ImGui::EndPopup();
        }
    };

    Frame({}, screen);
    Frame({}, screen);
    const Vec2 stick = ScreenCenter(stickMin, stickMax);
    const float reach = (stickMax.x - stickMin.x) * 0.5f * 0.7f;
    Frame({Finger(1, TouchAction::Began, stick)}, screen);
    Frame({Finger(1, TouchAction::Moved, stick + Vec2{reach, reach})}, screen);  // thumb up-right

    const Image plain = ReadFramebuffer();
    WritePng(plain, "ui_demo.png");
    const Rgba8 button = Pixel(plain, ScreenCenter(spawnMin, {spawnMin.x + 8, spawnMax.y}));
    EXPECT_EQ(button, (Rgba8{37, 99, 235, 255}));  // flat accent fill, no gradient or border
    const Rgba8 world = Pixel(plain, {700, 600});
    EXPECT_NEAR(world.g, 140, 2);

    askClear = true;
    Frame({}, screen);
    askClear = false;
    for (int i = 0; i < 15; ++i) Frame({}, screen);  // the dimming fades in
    const Image modal = ReadFramebuffer();
    WritePng(modal, "ui_demo_modal.png");
    EXPECT_LT(Pixel(modal, {700, 600}).g, world.g * 0.7f);  // the world is dimmed behind the modal
}

}  // namespace
}  // namespace qb
