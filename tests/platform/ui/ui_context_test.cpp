// The UI on a real GL window driven only by scripted Input: taps press buttons, a press begun
// on a panel stays "over the UI", two fingers work a joystick and a button at once, the font
// holds the registered Chinese texts, and sizes follow the window.
#include <SDL.h>

#include <cstdio>

#include "platform/ui/glyph_set.h"
#include "platform/ui/glyph_texts.h"
#include "platform/ui/joystick.h"
#include "ui_harness.h"

namespace qb {
namespace {

class UiContextTest : public UiHarness {
  protected:
    // A panel at a fixed place with one button; records the button's rectangle and clicks.
    void Panel() {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::Begin("panel", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize);
        if (ImGui::Button("Spawn")) ++clicks;
        buttonMin = ImGui::GetItemRectMin();
        buttonMax = ImGui::GetItemRectMax();
        ImGui::End();
    }
    std::function<void()> panel = [this] { Panel(); };
    int clicks = 0;
    ImVec2 buttonMin, buttonMax;
};

TEST_F(UiContextTest, TapShorterThanAFrameClicksTheButtonOnce) {
    Frame({}, panel);
    Frame({}, panel);  // auto-sized windows settle on their second frame
    EXPECT_GE(buttonMax.y - buttonMin.y, kMinTouchTarget);
    const Vec2 button = ScreenCenter(buttonMin, buttonMax);

    Frame({Finger(1, TouchAction::Began, button), Finger(1, TouchAction::Ended, button)}, panel);
    EXPECT_EQ(clicks, 0);  // pressed this frame, released the next
    EXPECT_TRUE(ui->IsPointerOverUi());
    Frame({}, panel);
    EXPECT_EQ(clicks, 1);
    Frame({}, panel);
    EXPECT_EQ(clicks, 1);

    Frame({MouseButtonEvent{MouseButton::Left, true, button}}, panel);
    Frame({MouseButtonEvent{MouseButton::Left, false, button}}, panel);
    EXPECT_EQ(clicks, 2);  // the mouse presses it the same way
}

TEST_F(UiContextTest, PressBegunOnThePanelStaysOverTheUiUntilReleased) {
    Frame({}, panel);
    Frame({}, panel);
    const Vec2 button = ScreenCenter(buttonMin, buttonMax);
    const Vec2 world{1100, 100};

    Frame({Finger(1, TouchAction::Began, button)}, panel);
    EXPECT_TRUE(ui->IsPointerOverUi());
    Frame({Finger(1, TouchAction::Moved, world)}, panel);
    EXPECT_TRUE(ui->IsPointerOverUi());
    EXPECT_TRUE(ui->IsHoldingUi());
    Frame({Finger(1, TouchAction::Ended, world)}, panel);
    EXPECT_TRUE(ui->IsPointerOverUi());  // the release frame still belongs to the UI
    Frame({}, panel);
    EXPECT_FALSE(ui->IsPointerOverUi());
    EXPECT_EQ(clicks, 0);  // released off the button: no click

    Frame({Finger(2, TouchAction::Began, world)}, panel);
    EXPECT_FALSE(ui->IsPointerOverUi());
    Frame({Finger(2, TouchAction::Moved, button)}, panel);
    EXPECT_FALSE(ui->IsHoldingUi());
    EXPECT_TRUE(ui->IsScreenPointOverUi(button));
    EXPECT_FALSE(ui->IsScreenPointOverUi(world));
}

TEST_F(UiContextTest, ModalCoversTheWholeScreen) {
    auto modal = [] {
        ImGui::OpenPopup("ask");
        if (ImGui::BeginPopupModal("ask", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
            ImGui::TextUnformatted("Sure?");
            ImGui::EndPopup();
        }
    };
    Frame({}, modal);
    Frame({Finger(1, TouchAction::Began, {5, 5})}, modal);
    EXPECT_TRUE(ui->IsPointerOverUi());
}

TEST_F(UiContextTest, JoystickAndButtonWorkWithTwoFingersAtOnce) {
    Vec2 stick;
    ImVec2 stickMin, stickMax;
    auto scene = [&] {
        Panel();
        ImGui::SetNextWindowPos({40, 400});
        ImGui::Begin("pad", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBackground |
                         ImGuiWindowFlags_AlwaysAutoResize);
        stick = Joystick(*ui, "walk", 100);
        stickMin = ImGui::GetItemRectMin();
        stickMax = ImGui::GetItemRectMax();
        ImGui::End();
    };
    Frame({}, scene);
    Frame({}, scene);
    const Vec2 center = ScreenCenter(stickMin, stickMax);
    const Vec2 button = ScreenCenter(buttonMin, buttonMax);

    Frame({Finger(1, TouchAction::Began, center)}, scene);
    EXPECT_TRUE(ui->IsPointerOverUi());
    Frame({Finger(1, TouchAction::Moved, center + Vec2{100, 0})}, scene);
    EXPECT_NEAR(stick.x, 1.0f, 1e-4f);
    EXPECT_NEAR(stick.y, 0.0f, 1e-4f);

    Frame({Finger(2, TouchAction::Began, button)}, scene);
    Frame({Finger(2, TouchAction::Ended, button),
           Finger(1, TouchAction::Moved, center + Vec2{0, 100})},
          scene);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(stick.y, 1.0f, 1e-4f);  // pushed up: y up is positive

    Frame({Finger(1, TouchAction::Ended, center)}, scene);
    EXPECT_EQ(stick, Vec2(0, 0));
}

TEST_F(UiContextTest, TextFieldTakesTypedTextAndKeysFromInput) {
    char name[32] = "";
    ImVec2 fieldMin, fieldMax;
    auto field = [&] {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::Begin("name", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::InputText("##name", name, sizeof(name));
        fieldMin = ImGui::GetItemRectMin();
        fieldMax = ImGui::GetItemRectMax();
        ImGui::End();
    };
    Frame({}, field);
    Frame({}, field);
    const Vec2 at = ScreenCenter(fieldMin, fieldMax);
    Frame({Finger(1, TouchAction::Began, at)}, field);
    Frame({Finger(1, TouchAction::Ended, at)}, field);
    EXPECT_TRUE(ui->WantsKeyboard());
    Frame({TextEvent{"地图 1x"}}, field);
    Frame({KeyEvent{Key::Backspace, true}, KeyEvent{Key::Backspace, false}}, field);
    Frame({}, field);
    EXPECT_STREQ(name, "地图 1");
    Frame({KeyEvent{Key::Enter, true}}, field);  // ends editing; the text stays
    Frame({KeyEvent{Key::Enter, false}}, field);
    EXPECT_STREQ(name, "地图 1");
    EXPECT_FALSE(ui->WantsKeyboard());
}

// The registry is process-wide and only grows: the late text is a character no earlier run of
// this test (or any other text) registered, and 龍 belongs to no registered text.
TEST_F(UiContextTest, FontHoldsTheRegisteredTextsAndLearnsLateOnes) {
    constexpr ImWchar kTiger = 0x864E, kCrane = 0x9E64, kDragon = 0x9F8D;
    ui.reset();  // registered before the UI starts: in its first atlas
    GlyphTexts::Register(u8"虎鹤");
    ui = UiContext::Create(*window);
    ASSERT_TRUE(ui);
    Frame();
    const ImFont* font = ImGui::GetFont();
    EXPECT_TRUE(font->FindGlyphNoFallback(kTiger));
    EXPECT_TRUE(font->FindGlyphNoFallback(kCrane));
    EXPECT_TRUE(font->FindGlyphNoFallback(u'A'));

    const size_t registered = GlyphTexts::All().size();
    GlyphTexts::Register(u8"虎鹤");  // a second start-up registers nothing new
    EXPECT_EQ(GlyphTexts::All().size(), registered);

    GlyphSet known;
    for (const std::string& text : GlyphTexts::All()) known.AddText(text);
    const char8_t* late = nullptr;
    for (const char8_t* candidate :
         {u8"鳳", u8"麟", u8"龜", u8"鷹", u8"猫", u8"狗", u8"马", u8"羊"})
        if (known.AddText(std::u8string_view(candidate))) {
            late = candidate;
            break;
        }
    if (!late) GTEST_SKIP() << "every candidate is registered already";
    GlyphSet lateGlyphs;
    lateGlyphs.AddText(std::u8string_view(late));
    const ImWchar lateCode = *lateGlyphs.ExtraCodePoints().begin();
    EXPECT_FALSE(font->FindGlyphNoFallback(lateCode));  // in the font file, in no text yet
    GlyphTexts::Register(std::u8string_view(late));     // while the UI runs: in the next atlas
    Frame();
    EXPECT_TRUE(ImGui::GetFont()->FindGlyphNoFallback(lateCode));
    EXPECT_TRUE(ImGui::GetFont()->FindGlyphNoFallback(kTiger));

    EXPECT_FALSE(ImGui::GetFont()->FindGlyphNoFallback(kDragon));
    ui->AddGlyphText(u8"龍");  // a text met at run time, such as a typed name
    Frame();
    EXPECT_TRUE(ImGui::GetFont()->FindGlyphNoFallback(kDragon));
}

// Characters of no registered text, typed or pasted into a field, are drawn from the font and
// not as the fallback box: typed ones in the frame they arrive, pasted ones from the next.
TEST_F(UiContextTest, TypedAndPastedCharactersAreDrawnFromTheFont) {
    char name[128] = "";
    auto field = [&] {
        ImGui::SetNextWindowPos({100, 100});
        ImGui::Begin("name", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize);
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        ImGui::InputText("##name", name, sizeof(name));
        ImGui::End();
    };
    GlyphSet registered;
    for (const std::string& text : GlyphTexts::All()) registered.AddText(text);
    auto allDrawable = [](std::string_view text) {
        GlyphSet wanted;
        wanted.AddText(text);
        std::string missing;
        for (ImWchar c : wanted.ExtraCodePoints()) {
            char code[16];
            std::snprintf(code, sizeof(code), " U+%04X", static_cast<unsigned>(c));
            if (!ImGui::GetFont()->FindGlyphNoFallback(c)) missing += code;
        }
        return missing;
    };
    for (int i = 0; i < 3; ++i) Frame({}, field);  // focused, then reported as typing
    ASSERT_TRUE(ui->WantsTextInput());

    // Simplified and traditional Chinese, Greek, Cyrillic, and Hebrew, which the CJK font lacks.
    constexpr std::string_view kTyped[] = {"我的箱子", "龜鑰匙", "Ωμέγα", "Привет", "שלום"};
    bool anyUnregistered = false;
    for (std::string_view text : kTyped) {
        SCOPED_TRACE(std::string(text));
        GlyphSet probe = registered;
        anyUnregistered |= probe.AddText(text);
        Frame({TextEvent{std::string(text)}}, field);
        EXPECT_EQ(allDrawable(text), "");
        EXPECT_TRUE(ImGui::GetFont()->FindGlyphNoFallback(u'A'));
    }
    ASSERT_TRUE(anyUnregistered) << "every typed character is in a game text: pick others";
    EXPECT_EQ(std::string(name), "我的箱子龜鑰匙ΩμέγαПриветשלום");

    constexpr std::string_view kPasted = "鱷魚蜻蜓";
    ASSERT_EQ(SDL_SetClipboardText(std::string(kPasted).c_str()), 0) << SDL_GetError();
    Frame({KeyEvent{Key::LeftCtrl, true}, KeyEvent{Key::V, true}}, field);
    Frame({KeyEvent{Key::V, false}, KeyEvent{Key::LeftCtrl, false}}, field);
    EXPECT_TRUE(std::string_view(name).ends_with(kPasted)) << name;
    EXPECT_EQ(allDrawable(kPasted), "");
}

TEST_F(UiContextTest, SizesFollowTheWindowHeightButTouchTargetsStayLarge) {
    float frameHeight = 0;
    auto measure = [&] { frameHeight = ImGui::GetFrameHeight(); };
    Frame({}, measure);
    const UiMetrics at720 = ui->Metrics();
    EXPECT_GE(frameHeight, at720.touchTarget - 0.5f);

    SDL_SetWindowSize(window->sdlWindow(), 640, 300);
    Frame({}, measure);
    EXPECT_LT(ui->Metrics().fontSize, at720.fontSize);
    EXPECT_GE(frameHeight, kMinTouchTarget);

    SDL_SetWindowSize(window->sdlWindow(), 1920, 1080);
    Frame({}, measure);
    EXPECT_GT(ui->Metrics().fontSize, at720.fontSize);
    EXPECT_GE(frameHeight, ui->Metrics().touchTarget - 0.5f);
}

}  // namespace
}  // namespace qb
