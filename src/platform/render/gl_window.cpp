/*
 * Brings up SDL video, a window, a GL context and the function table in that order, and takes them
 * down in reverse. Create fills the object step by step; when a required step fails it returns
 * nullptr and leaves the cleanup to the destructor, which checks how far things got. Once running,
 * most methods pass straight to SDL, while Swap also keeps a fence from one frame to the next to
 * hold the CPU back to the GPU's pace.
 */
#include "platform/render/gl_window.h"

#include <string>

#include "platform/core/log.h"
#include "platform/render/gl_api.h"
#include "platform/render/render_device.h"

namespace qb {
namespace {
// SDL_GetError holds the message of the latest SDL failure, so call this right after the failing
// call, before other SDL calls can replace it.
void Warn(const std::string& what) {
    Log::Warning("[render] " + what + ": " + SDL_GetError());
}
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Create(const GlWindowDef& def) {
    std::unique_ptr<GlWindow> w(new GlWindow());
    // Reference-counted by SDL, so the app may also have started video itself.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Warn("SDL video init failed");
        return nullptr;
    }
    // Set only after the init succeeded, so the destructor's SDL_QuitSubSystem pairs with exactly
    // one SDL_InitSubSystem.
    w->videoStarted_ = true;

    // SDL uses these attributes when it creates the window and the context, so they must all be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        def.openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, def.openGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS,
                        def.openGlEs ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (def.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (def.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  def.size.width, def.size.height, flags);
    if (!w->window_) {
        Warn("window creation failed");
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Warn(def.openGlEs ? "OpenGL ES 3.0 context creation failed"
                          : "OpenGL 3.3 core context creation failed");
        return nullptr;
    }
    // Function lookup works on the current context, so this has to come before gl::Load.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    if (!gl::Load()) {
        Log::Warning("[render] the OpenGL driver lacks functions the renderer needs");
        return nullptr;
    }
    // A refused swap interval leaves a log line but does not fail the creation.
    w->SetVsync(def.vsync);
    return w;
}

// Members that are still null or false are skipped, so this also cleans up after a Create that
// stopped halfway.
GlWindow::~GlWindow() {
    if (context_) {
        // GPU objects of the device go while their context can still delete them.
        RenderDevice::Shutdown();
        // The fence belongs to the context and is deleted through the table, so it goes before
        // Unload and before the context itself.
        if (previousFrame_) gl::DeleteSync(previousFrame_);
        gl::Unload();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize GlWindow::windowSize() const {
    PixelSize s;
    SDL_GetWindowSize(window_, &s.width, &s.height);
    return s;
}

PixelSize GlWindow::drawableSize() const {
    PixelSize s;
    SDL_GL_GetDrawableSize(window_, &s.width, &s.height);
    // Some drivers report 0 before the first present; the window size is the best guess then.
    return s.IsEmpty() ? windowSize() : s;
}

// A window 1280 points wide with a drawable of 2560 pixels gives 2. A width of 0 gives 1 instead
// of a division by zero.
float GlWindow::pixelScale() const {
    PixelSize w = windowSize();
    return w.width > 0 ? static_cast<float>(drawableSize().width) / static_cast<float>(w.width)
                       : 1.0f;
}

void GlWindow::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Warn("fullscreen switch failed");
}

bool GlWindow::fullscreen() const {
    // The desktop flag includes SDL's plain fullscreen bit, so the test is true for either kind of
    // fullscreen.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool GlWindow::SetVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    Warn("swap interval not accepted");
    return false;
}

void GlWindow::Show() {
    SDL_ShowWindow(window_);
}
void GlWindow::Hide() {
    SDL_HideWindow(window_);
}
void GlWindow::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}
void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window_, context_);
}
// The first call has no fence yet and presents at once.
void GlWindow::Swap() {
    if (previousFrame_) {
        // A second at a time, so a lost context cannot hang the loop: then the frame goes on.
        constexpr GLuint64 kSecond = 1'000'000'000;
        // A result other than a timeout ends the loop, a failed wait included, so the stall is
        // limited to about five seconds. The flush bit submits pending commands; without it the
        // fence might never reach the GPU and the wait could not end.
        for (int tries = 0; tries < 5; ++tries)
            if (gl::ClientWaitSync(previousFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kSecond) !=
                GL_TIMEOUT_EXPIRED)
                break;
        gl::DeleteSync(previousFrame_);
    }
    SDL_GL_SwapWindow(window_);
    // Issued after the swap, so it covers the commands of the frame just presented. The next Swap
    // waits on it and deletes it.
    previousFrame_ = gl::FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace qb
