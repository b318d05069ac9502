// UiContext's frame: the SDL backend sets the display size, the atlas is rebuilt if the metrics or
// glyphs changed, Input is copied into ImGui's IO, and only then does ImGui start its frame.
#include "platform/ui/ui_context.h"

#include <SDL.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "platform/core/log.h"
#include "platform/render/gl_window.h"
#include "platform/ui/button_locator.h"
#include "platform/ui/glyph_texts.h"
#include "platform/ui/ui_style.h"

namespace qb {
namespace {

// ImGui's backends keep global state, so a second UiContext cannot coexist with the first.
bool uiContextAlive = false;

constexpr float kMinDeltaSeconds = 1.0f / 1000.0f;

void MapKeys(ImGuiIO& io) {
    auto map = [&io](ImGuiKey_ imguiKey, Key key) { io.KeyMap[imguiKey] = static_cast<int>(key); };
    map(ImGuiKey_Tab, Key::Tab);
    map(ImGuiKey_LeftArrow, Key::Left);
    map(ImGuiKey_RightArrow, Key::Right);
    map(ImGuiKey_UpArrow, Key::Up);
    map(ImGuiKey_DownArrow, Key::Down);
    map(ImGuiKey_PageUp, Key::PageUp);
    map(ImGuiKey_PageDown, Key::PageDown);
    map(ImGuiKey_Home, Key::Home);
    map(ImGuiKey_End, Key::End);
    map(ImGuiKey_Insert, Key::Insert);
    map(ImGuiKey_Delete, Key::Delete);
    map(ImGuiKey_Backspace, Key::Backspace);
    map(ImGuiKey_Space, Key::Space);
    map(ImGuiKey_Enter, Key::Enter);
    map(ImGuiKey_Escape, Key::Escape);
    map(ImGuiKey_KeyPadEnter, Key::KeypadEnter);
    map(ImGuiKey_A, Key::A);
    map(ImGuiKey_C, Key::C);
    map(ImGuiKey_V, Key::V);
    map(ImGuiKey_X, Key::X);
    map(ImGuiKey_Y, Key::Y);
    map(ImGuiKey_Z, Key::Z);
}

// The density of the display the window is on, 0 when SDL cannot say (offscreen and dummy
// drivers) or says something implausible.
float QueryDisplayDpi(SDL_Window* window) {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
    return PointsPerMm(diagonal, 1.0f) > 0 ? diagonal : 0.0f;
}

}  // namespace

UiContext::UiContext(const UiContextDef& def) : fontFiles_(def.fonts) {
    TakeRegisteredGlyphTexts();
}

std::unique_ptr<UiContext> UiContext::Create(GlWindow& window, const UiContextDef& def) {
    if (uiContextAlive) {
        Log::Warning("[ui] a UiContext already exists; only one can drive ImGui");
        return nullptr;
    }
    IMGUI_CHECKVERSION();
    std::unique_ptr<UiContext> ui(new UiContext(def));
    ui->imgui_.reset(ImGui::CreateContext());
    uiContextAlive = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window layout is the game's, not a file in the working folder
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;  // dragging a panel's content must not move it

    ui->platformReady_ = ImGui_ImplSDL2_InitForOpenGL(window.sdlWindow(), window.glContext());
    if (!ui->platformReady_) {
        Log::Warning("[ui] ImGui's SDL2 backend failed to start");
        return nullptr;
    }
    ui->rendererReady_ = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!ui->rendererReady_) {
        Log::Warning("[ui] ImGui's OpenGL 3 backend failed to start");
        return nullptr;
    }
    MapKeys(io);  // after the SDL backend, which maps to SDL scancodes: keys come from Input
    // A paste is read in the middle of a frame, when the atlas cannot change: its characters
    // join the glyph set there and show from the next frame on.
    ui->backendGetClipboard_ = io.GetClipboardTextFn;
    io.GetClipboardTextFn = &UiContext::GetClipboardText;
    io.ClipboardUserData = ui.get();
    ui->displayDpi_ = def.displayDpi > 0 ? def.displayDpi : QueryDisplayDpi(window.sdlWindow());
    if (ui->displayDpi_ > 0)
        Log::Info("[ui] display density " + std::to_string(static_cast<int>(ui->displayDpi_)) +
                  " dpi");
    return ui;
}

UiContext::~UiContext() {
    if (!imgui_) return;
    ImGui::SetCurrentContext(imgui_.get());
    if (rendererReady_) ImGui_ImplOpenGL3_Shutdown();
    if (platformReady_) ImGui_ImplSDL2_Shutdown();
    imgui_.reset();  // after the backends, which still use it while shutting down
    uiContextAlive = false;
}

void UiContext::ImGuiContextDeleter::operator()(ImGuiContext* context) const {
    ImGui::DestroyContext(context);
}

void UiContext::AddGlyphText(std::string_view utf8) {
    glyphsChanged_ |= glyphs_.AddText(utf8);
}
void UiContext::AddGlyphText(std::u8string_view utf8) {
    glyphsChanged_ |= glyphs_.AddText(utf8);
}

const char* UiContext::GetClipboardText(void* userData) {
    auto* ui = static_cast<UiContext*>(userData);
    const char* text = ui->backendGetClipboard_ ? ui->backendGetClipboard_(nullptr) : nullptr;
    if (text) ui->AddGlyphText(std::string_view(text));
    return text;
}

void UiContext::TakeRegisteredGlyphTexts() {
    const std::vector<std::string>& texts = GlyphTexts::All();
    for (; glyphTextsTaken_ < texts.size(); ++glyphTextsTaken_)
        glyphsChanged_ |= glyphs_.AddText(texts[glyphTextsTaken_]);
}

void UiContext::NewFrame(const Input& input, float deltaSeconds) {
    ImGui::SetCurrentContext(imgui_.get());
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDL2_NewFrame();  // display size and framebuffer scale, cursor shape
    metrics_ = ComputeUiMetrics(io.DisplaySize.y, PointsPerMm(displayDpi_, PixelsPerPoint()));
    TakeRegisteredGlyphTexts();  // texts registered since the last frame
    // What the player typed this frame is drawn this frame, so its characters join the atlas
    // now, before ImGui's frame begins (the atlas cannot change inside a frame).
    AddGlyphText(input.Text());
    RebuildFontsIfNeeded();
    ImGui_ImplOpenGL3_NewFrame();  // creates the device objects and font texture on first use
    deviceObjectsReady_ = true;

    droppedFiles_.Push(input.DroppedFiles());
    zones_.Route(input);
    FeedImGui(input, deltaSeconds);
    ImGui::NewFrame();
    ButtonLocator::BeginFrame();  // buttons are recorded afresh by the views of this frame
    layout_.BeginFrame({io.DisplaySize.x, io.DisplaySize.y});  // and so are the panels

    const bool hovering = (input.LastPointerSource() != PointerSource::None &&
                           IsScreenPointOverUi(input.PointerPosition())) ||
                          PrimaryTouchIsClaimed(input);
    latch_.Update(input.IsPointerDown(), input.IsPointerUp(), hovering);
}

bool UiContext::WidgetReleasedThisFrame() const {
    const ImGuiContext& g = *imgui_;
    return g.ActiveIdPreviousFrame != 0 && g.ActiveId == 0 && g.IO.MouseReleased[0];
}

void UiContext::Render() {
    ImGui::SetCurrentContext(imgui_.get());
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void UiContext::RebuildFontsIfNeeded() {
    if (builtFor_ == metrics_ && !glyphsChanged_) return;
    ImGuiIO& io = ImGui::GetIO();
    // Bake glyphs at the drawable's resolution so text stays sharp on high-DPI screens.
    const float pixelsPerPoint = std::max(1.0f, io.DisplayFramebufferScale.y);
    if (deviceObjectsReady_) ImGui_ImplOpenGL3_DestroyFontsTexture();
    fonts_ = fontFiles_.Build(*io.Fonts, metrics_.fontSize * pixelsPerPoint, glyphs_);
    io.FontGlobalScale = 1.0f / pixelsPerPoint;
    io.FontDefault = io.Fonts->Fonts[fonts_.body];
    if (deviceObjectsReady_) ImGui_ImplOpenGL3_CreateFontsTexture();
    ApplyGameStyle(ImGui::GetStyle(), metrics_);
    builtFor_ = metrics_;
    glyphsChanged_ = false;
}

void UiContext::FeedImGui(const Input& input, float deltaSeconds) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = std::max(kMinDeltaSeconds, deltaSeconds);

    const UiPointer pointer = follower_.Update(input, zones_);
    io.MousePos = pointer.present ? ToUi(pointer.position) : ImVec2(-FLT_MAX, -FLT_MAX);
    std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
    io.MouseDown[ImGuiMouseButton_Left] = pointer.held;
    io.MouseDown[ImGuiMouseButton_Right] = input.IsMouseButtonHeld(MouseButton::Right);
    io.MouseDown[ImGuiMouseButton_Middle] = input.IsMouseButtonHeld(MouseButton::Middle);
    io.MouseWheel = input.WheelDelta().y;
    io.MouseWheelH = input.WheelDelta().x;

    for (int k = 0; k < kKeyCount; ++k) io.KeysDown[k] = input.IsKeyHeld(static_cast<Key>(k));
    io.KeyShift = input.IsKeyHeld(Key::LeftShift) || input.IsKeyHeld(Key::RightShift);
    io.KeyCtrl = input.IsKeyHeld(Key::LeftCtrl) || input.IsKeyHeld(Key::RightCtrl);
    io.KeyAlt = input.IsKeyHeld(Key::LeftAlt) || input.IsKeyHeld(Key::RightAlt);
    io.KeySuper = input.IsKeyHeld(Key::LeftSuper) || input.IsKeyHeld(Key::RightSuper);
    if (!input.Text().empty()) io.AddInputCharactersUTF8(std::string(input.Text()).c_str());

    // On touch devices this raises the on-screen keyboard while a text field is active.
    if (io.WantTextInput != textInputActive_) {
        textInputActive_ = io.WantTextInput;
        textInputActive_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

bool UiContext::PrimaryTouchIsClaimed(const Input& input) const {
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch t = input.GetTouch(i);
        if (t.IsActive()) return zones_.IsClaimed(t.id);
    }
    return input.TouchCount() > 0 && zones_.IsClaimed(input.GetFirstTouch().id);
}

bool UiContext::IsScreenPointOverUi(Vec2 screen) const {
    const ImGuiContext& g = *imgui_;
    if (ImGui::GetTopMostPopupModal()) return true;
    const ImVec2 p = ToUi(screen);
    for (const ImGuiWindow* w : g.Windows) {
        if (!w->WasActive || w->Hidden || (w->Flags & ImGuiWindowFlags_NoMouseInputs)) continue;
        if (w->Rect().Contains(p)) return true;
    }
    return false;
}

ImFont* UiContext::TitleFont() const {
    const ImVector<ImFont*>& fonts = imgui_->IO.Fonts->Fonts;
    return fonts_.title < fonts.Size ? fonts[fonts_.title] : nullptr;  // nullptr: ImGui's default
}

bool UiContext::WantsKeyboard() const {
    return imgui_->IO.WantCaptureKeyboard;
}

bool UiContext::WantsTextInput() const {
    return imgui_->IO.WantTextInput;
}

float UiContext::PixelsPerPoint() const {
    const float s = imgui_->IO.DisplayFramebufferScale.y;
    return s > 0 ? s : 1.0f;
}

ImVec2 UiContext::ToUi(Vec2 screen) const {
    const ImGuiIO& io = imgui_->IO;
    const float sx = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f;
    const float sy = PixelsPerPoint();
    return {screen.x / sx, io.DisplaySize.y - screen.y / sy};
}

Vec2 UiContext::ToScreen(ImVec2 ui) const {
    const ImGuiIO& io = imgui_->IO;
    const float sx = io.DisplayFramebufferScale.x > 0 ? io.DisplayFramebufferScale.x : 1.0f;
    const float sy = PixelsPerPoint();
    return {ui.x * sx, (io.DisplaySize.y - ui.y) * sy};
}

}  // namespace qb
