// UiContext: Dear ImGui running on the game window, driven by the game's own Input so that a
// scripted run presses buttons exactly as a player does. It owns the ImGui context, the SDL2
// platform and OpenGL 3 renderer backends, the fonts, the style and the touch routing.
//
// Frame order (after Input::BeginFrame, see input.h):
//   ui.NewFrame(input, dt)   feeds ImGui, starts its frame and an empty Layout(); IsPointerOverUi()
//                            is valid from here
//   ...game tools may ask IsPointerOverUi(); UI code calls ImGui and the qb widgets...
//   ui.Render()              after the world is drawn, before the buffer swap
//
// Invariants:
// - At most one UiContext exists at a time (ImGui's backends are global); it must be destroyed
//   while its GlWindow and GL context still exist.
// - ImGui never reads SDL's mouse or keyboard: pointer, buttons, wheel, keys and text all come
//   from Input. The SDL backend only supplies the display size, cursor shapes and clipboard.
// - ImGui follows one touch at a time (UiPointerFollower); touches that began on a joystick
//   belong to it (TouchZones) and never reach ImGui.
// - Sizes are in points; screen positions from Input are pixels with y up (ToUi / ToScreen).
#pragma once

#include <imgui.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/ui/dropped_file_queue.h"
#include "platform/ui/glyph_set.h"
#include "platform/ui/pointer_over_ui_latch.h"
#include "platform/ui/touch_zones.h"
#include "platform/ui/ui_fonts.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_metrics.h"
#include "platform/ui/ui_pointer_follower.h"

namespace qb {

class GlWindow;

struct UiContextDef {
    UiFontFiles fonts;
    // Pixels per inch of the display, which sizes targets and text in millimetres on dense
    // screens; 0 asks SDL. Headless drivers report none, so scripted runs state it here.
    float displayDpi = 0;
};

class UiContext {
  public:
    // A UI on `window`'s GL context, or nullptr with a log line when ImGui's backends fail or a
    // UiContext already exists. The window is only used during this call.
    static std::unique_ptr<UiContext> Create(GlWindow& window, const UiContextDef& def = {});
    ~UiContext();
    UiContext(const UiContext&) = delete;
    UiContext& operator=(const UiContext&) = delete;

    // Makes sure the font can draw every character of `utf8`; new characters rebuild the
    // atlas at the next NewFrame. The texts registered in GlyphTexts, typed text (from the
    // frame it is typed) and pasted text (from the frame after) are taken in already.
    void AddGlyphText(std::string_view utf8);
    void AddGlyphText(std::u8string_view utf8);

    // Starts the UI frame; `deltaSeconds` is real time since the last frame (for animations
    // and double-click timing), clamped to a small positive minimum.
    void NewFrame(const Input& input, float deltaSeconds);
    // Draws the frame's UI into the current framebuffer over whatever is there.
    void Render();
    // True when a press on a widget ended this frame (a button clicked, a switch flipped, a
    // slider let go): the moment an interface click is heard. Ask after the frame's widgets
    // were drawn and before Render.
    bool WidgetReleasedThisFrame() const;

    // --- Pointer and UI (valid after NewFrame) ---
    // The primary pointer is over a UI window, a modal is open, its touch belongs to a
    // joystick, or the press began over the UI and has not been released (latched).
    bool IsPointerOverUi() const { return latch_.IsOverUi(); }
    // Only the latched part: the current press began over the UI.
    bool IsHoldingUi() const { return latch_.IsHoldingUi(); }
    // Whether a point in screen pixels (y up) hits a UI window drawn last frame, or a modal
    // is open (it covers the whole screen).
    bool IsScreenPointOverUi(Vec2 screen) const;

    // --- Layout helpers for widgets ---
    const UiMetrics& Metrics() const { return metrics_; }
    // The display density the metrics follow: pixels per inch, 0 when unknown.
    float DisplayDpi() const { return displayDpi_; }
    ImFont* TitleFont() const;
    ImVec2 ToUi(Vec2 screen) const;  // screen pixels, y up -> ImGui points, y down
    Vec2 ToScreen(ImVec2 ui) const;  // and back
    float PixelsPerPoint() const;

    // ImGui wants the keys (a text field is active): game shortcuts should stand back.
    bool WantsKeyboard() const;
    // A text field is being typed into: letter shortcuts (H hides the HUD) stand back.
    bool WantsTextInput() const;

    // The rectangles this frame's panels reserved so far (see ui_layout.h); emptied by NewFrame.
    UiLayout& Layout() { return layout_; }

    TouchZones& Zones() { return zones_; }
    // Files dropped onto the window wait here until something takes them.
    DroppedFileQueue& DroppedFiles() { return droppedFiles_; }

  private:
    explicit UiContext(const UiContextDef& def);
    void RebuildFontsIfNeeded();
    void TakeRegisteredGlyphTexts();  // adds the GlyphTexts registered since the last call
    // ImGui's clipboard reader: the SDL backend's, adding what it returns to the glyph set.
    static const char* GetClipboardText(void* userData);
    void FeedImGui(const Input& input, float deltaSeconds);
    bool PrimaryTouchIsClaimed(const Input& input) const;

    struct ImGuiContextDeleter {
        void operator()(ImGuiContext* context) const;
    };
    std::unique_ptr<ImGuiContext, ImGuiContextDeleter> imgui_;
    bool platformReady_ = false, rendererReady_ = false, deviceObjectsReady_ = false;
    UiFonts fontFiles_;
    UiFontSet fonts_;
    GlyphSet glyphs_;
    bool glyphsChanged_ = true;
    size_t glyphTextsTaken_ = 0;         // how many of GlyphTexts::All() glyphs_ holds
    std::optional<UiMetrics> builtFor_;  // metrics the atlas and style were last built for
    UiMetrics metrics_;
    float displayDpi_ = 0;
    bool textInputActive_ = false;
    const char* (*backendGetClipboard_)(void*) = nullptr;

    UiLayout layout_;
    TouchZones zones_;
    UiPointerFollower follower_;
    PointerOverUiLatch latch_;
    DroppedFileQueue droppedFiles_;
};

}  // namespace qb
