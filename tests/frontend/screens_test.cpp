// The settings and statistics screens on a real offscreen window, worked by a scripted finger:
// a switch changes the preference and saves it, Close closes, opening the statistics rebuilds
// the lists, and a reset asks in the dialogue box first.
#include <imgui_internal.h>

#include "common/dialogue_manager.h"
#include "common/settings_fixture.h"
#include "common/statistics_manager.h"
#include "frontend/settings_screen.h"
#include "frontend/statistics_screen.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_harness.h"

namespace qb {
namespace {

class ScreensTest : public UiHarness {
  protected:
    void SetUp() override {
        UiHarness::SetUp();
        SettingsStore::Open(folder / "settings.json");
        Scene::BuildScope build(scene);
        GameObject& object = scene.CreateObject("menu");
        settings = &object.AddComponent<Settings>();
        dialogue = &object.AddComponent<DialogueManager>();
        statistics = &object.AddComponent<StatisticsManager>();
        statistics->statistics = {{StatisticType::DestroyedCount, "Apple", 1, false},
                                  {StatisticType::DestroyedCount, "Durian", 2, true}};
    }
    void TearDown() override {
        SettingsStore::Save();
        UiHarness::TearDown();
    }

    void DrawFrames(int count, std::function<void()> draw,
                    std::initializer_list<InputEvent> events = {}) {
        for (int i = 0; i < count; ++i)
            Frame(i == 0 ? events : std::initializer_list<InputEvent>{}, draw);
    }
    void Tap(Vec2 at, const std::function<void()>& draw) {
        DrawFrames(1, draw, {Finger(1, TouchAction::Began, at)});
        DrawFrames(1, draw, {Finger(1, TouchAction::Ended, at)});
    }
    // The scrolling body of a screen window.
    static const ImGuiWindow* Body(const char* screen) {
        for (const ImGuiWindow* w : GImGui->Windows)
            if ((w->Flags & ImGuiWindowFlags_ChildWindow) && w->ParentWindow &&
                std::string_view(w->ParentWindow->Name) == screen)
                return w;
        return nullptr;
    }
    // Moves the mouse down a column of the UI until it hovers an item; its screen point.
    std::optional<Vec2> FirstItemBelow(float x, float top, float bottom,
                                       const std::function<void()>& draw) {
        for (float y = top; y < bottom; y += 6) {
            const Vec2 at = ui->ToScreen({x, y});
            DrawFrames(1, draw, {MouseMoveEvent{.position = at}});
            if (GImGui->HoveredId != 0) return at;
        }
        return std::nullopt;
    }

    test::TempFolder folder;
    Scene scene;
    Settings* settings = nullptr;
    DialogueManager* dialogue = nullptr;
    StatisticsManager* statistics = nullptr;
};

TEST_F(ScreensTest, SettingsSwitchChangesThePreferenceAndSavesIt) {
    bool open = true;
    auto draw = [&] { SettingsScreen::Draw(*ui, open); };
    DrawFrames(3, draw);
    const ImGuiWindow* body = Body("Settings");
    ASSERT_NE(body, nullptr);
    // The first row's switch sits just right of the label column.
    const float switchX = body->Pos.x + body->Size.x * 0.45f + ui->Metrics().touchTarget * 0.9f;
    auto gore = FirstItemBelow(switchX, body->Pos.y, body->Pos.y + body->Size.y, draw);
    ASSERT_TRUE(gore);
    ASSERT_TRUE(Settings::isGoreEnabled);
    Tap(*gore, draw);
    EXPECT_FALSE(Settings::isGoreEnabled);
    EXPECT_EQ(StoredSettings(folder / "settings.json").GetInt("Gore", -1), 0);
}

TEST_F(ScreensTest, CloseButtonClosesTheScreen) {
    bool open = true;
    auto draw = [&] { SettingsScreen::Draw(*ui, open); };
    DrawFrames(3, draw);
    const ImGuiWindow* panel = ImGui::FindWindowByName("Settings");
    ASSERT_NE(panel, nullptr);
    const float padding = ImGui::GetStyle().WindowPadding.x;
    const Vec2 close = ui->ToScreen({panel->Pos.x + panel->Size.x - padding - 20,
                                     panel->Pos.y + padding + ui->Metrics().touchTarget * 0.5f});
    Tap(close, draw);
    EXPECT_FALSE(open);
}

TEST_F(ScreensTest, StatisticsOpenWithFreshCountsAndResetAsksFirst) {
    statistics->AddValue(1, 3);
    statistics->AddValue(2, 1);
    EXPECT_EQ(statistics->fruitsContent.size(), 1u);  // built when the manager woke

    bool open = true;
    auto draw = [&] {
        StatisticsScreen::Draw(*ui, open);
        dialogue->Draw(*ui);
    };
    DrawFrames(3, draw);
    EXPECT_EQ(statistics->fruitsContent,
              (std::vector<std::string>{"<sprite name=\"Apple\"> Apple Destroyed: 3",
                                        "<sprite name=\"Durian\"> Durian Destroyed: 1"}));

    // The kills' Reset button is the first item at the right end of the body.
    const ImGuiWindow* body = Body("Statistics");
    ASSERT_NE(body, nullptr);
    auto reset = FirstItemBelow(body->Pos.x + body->Size.x - 30, body->Pos.y,
                                body->Pos.y + body->Size.y, draw);
    ASSERT_TRUE(reset);
    Tap(*reset, draw);
    ASSERT_TRUE(dialogue->IsOpen());
    EXPECT_EQ(dialogue->text(), "您确定要重置所有被毁水果的统计数据吗？\n此操作无法撤消");
    EXPECT_EQ(statistics->GetValue(1), 3);

    dialogue->PressButton(DialogueManager::kPositiveButton);
    EXPECT_EQ(statistics->GetValue(1), 0);
    EXPECT_EQ(statistics->fruitsContent,
              std::vector<std::string>{"<sprite name=\"Apple\"> Apple Destroyed: 0"});
}

}  // namespace
}  // namespace qb
