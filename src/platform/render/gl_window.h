// GlWindow: one SDL window with an OpenGL 3.3 core (or OpenGL ES 3.0) context, the surface the game
// draws into. Works on a real display and on SDL's `offscreen` video driver (EGL, no display) used
// by tests. Creating it loads the GL function table (gl_api.h); destroying it unloads the table, so
// GPU objects made before are no longer deleted through a dead context.
//
// Invariants: at most one GlWindow exists at a time; its context is current on the thread that
// created it. Sizes: window size is in points (input coordinates), drawable size in pixels
// (what GL renders); they differ on high-DPI displays. At most two frames are in flight: each
// swap first waits until the GPU finished the frame swapped before, so that a loop that draws
// faster than the driver presents (scripted play, vsync off) never queues frames without end.
#pragma once

#include <GL/glcorearb.h>
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/pixel_size.h"

namespace qb {

struct GlWindowDef {
    std::string title = "Quobble";
    PixelSize size{1280, 720};  // in points
    bool resizable = true;
    bool highDpi = true;      // ask for a full-resolution drawable on high-DPI displays
    bool hidden = false;      // create without showing (tests, thumbnails)
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = false;
    bool openGlEs = false;  // an OpenGL ES 3.0 context instead (mobile builds, shader checks)
};

class GlWindow {
  public:
    // A window with a current GL 3.3 core context, or nullptr with a log line on failure.
    static std::unique_ptr<GlWindow> Create(const GlWindowDef& def = {});
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    PixelSize windowSize() const;    // points
    PixelSize drawableSize() const;  // pixels: use this for the viewport and RenderFrame
    float pixelScale() const;        // drawable width / window width

    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
    bool fullscreen() const;
    // False when the driver refuses (some drivers cannot turn vsync on).
    bool SetVsync(bool on);
    void Show();
    void Hide();
    void SetTitle(const std::string& title);
    void MakeCurrent();
    // Presents the frame drawn since the last swap, once the frame before it is finished.
    void Swap();

    // For the UI backend only; game code never touches SDL.
    SDL_Window* sdlWindow() const { return window_; }
    SDL_GLContext glContext() const { return context_; }

  private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool videoStarted_ = false;
    GLsync previousFrame_ = nullptr;  // signalled when the GPU finished the last swapped frame
};

}  // namespace qb
