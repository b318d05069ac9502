// A real window and UI for UI tests: SDL's offscreen driver with a GL 3.3 core context, a
// UiContext on it, and an Input the test scripts. Frame() runs one whole game frame in the
// documented order, so what passes here passes for a player.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/core/image.h"
#include "platform/input/input.h"
#include "platform/render/gl_api.h"
#include "platform/render/gl_window.h"
#include "platform/ui/ui_context.h"

namespace qb {

class UiHarness : public testing::Test {
  protected:
    void SetUp() override {
        window = GlWindow::Create({.size = {1280, 720}, .highDpi = false});
        ASSERT_TRUE(window) << "no GL 3.3 context on the offscreen driver";
        ui = UiContext::Create(*window);
        ASSERT_TRUE(ui);
    }
    void TearDown() override {
        ui.reset();  // before the context it draws with
        window.reset();
    }

    // One frame: the events arrive, the UI starts, `draw` builds it, the UI is drawn.
    void Frame(std::initializer_list<InputEvent> events = {},
               const std::function<void()>& draw = {}) {
        input.EndFrame();
        for (const InputEvent& e : events) input.Feed(e);
        input.BeginFrame();
        ui->NewFrame(input, 1.0f / 60.0f);
        if (draw) draw();
        const PixelSize size = window->drawableSize();
        gl::Viewport(0, 0, size.width, size.height);
        gl::ClearColor(0.35f, 0.55f, 0.35f, 1);  // a grassy "world" behind the UI
        gl::Clear(GL_COLOR_BUFFER_BIT);
        ui->Render();
    }

    // The framebuffer as drawn by the last Frame (rows bottom-up, like every Image).
    Image ReadFramebuffer() const {
        const PixelSize size = window->drawableSize();
        Image image(size.width, size.height);
        gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::ReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                       image.pixels.data());
        return image;
    }

    // Screen position (pixels, y up) of the centre of an ImGui rectangle recorded in a frame.
    Vec2 ScreenCenter(ImVec2 min, ImVec2 max) const {
        return ui->ToScreen({(min.x + max.x) / 2, (min.y + max.y) / 2});
    }

    static TouchEvent Finger(int64_t finger, TouchAction action, Vec2 position) {
        return {.device = 1, .finger = finger, .action = action, .position = position};
    }

    std::unique_ptr<GlWindow> window;
    std::unique_ptr<UiContext> ui;
    Input input;
};

}  // namespace qb
