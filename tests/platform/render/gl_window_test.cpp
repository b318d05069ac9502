// GlWindow on the headless driver: a real 3.3 core context whose drawable we can clear and read.
#include "platform/render/gl_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/gl_api.h"

namespace qb {
namespace {

// The version check folds major and minor into one number, so 3.3 gives 33 and 4.1 gives 41, and
// any context from 3.3 up passes. The drawing part then works in one order: clear, read back,
// swap.
TEST(GlWindow, HiddenWindowHasCoreContextAndDrawable) {
    auto window = GlWindow::Create({.title = "test", .size = {64, 48}, .hidden = true});
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(gl::IsLoaded());
    GLint major = 0, minor = 0;
    gl::GetIntegerv(GL_MAJOR_VERSION, &major);
    gl::GetIntegerv(GL_MINOR_VERSION, &minor);
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(window->windowSize(), (PixelSize{64, 48}));
    // Only emptiness is checked here, because on a high-density display the drawable can have more
    // pixels than the window has units.
    EXPECT_FALSE(window->drawableSize().IsEmpty());

    // The default framebuffer accepts drawing and gives pixels back.
    gl::Viewport(0, 0, 64, 48);
    gl::ClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    // The read comes before Swap, since the back buffer's contents are undefined after a swap.
    gl::ReadPixels(10, 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    window->Swap();
}

TEST(GlWindow, DestroyingUnloadsAndARecreatedContextGetsANewGeneration) {
    uint32_t first = 0;
    {
        auto window = GlWindow::Create({.hidden = true});
        ASSERT_NE(window, nullptr);
        // The generation must be taken while the window lives, as it reads 0 once the inner scope
        // has destroyed it.
        first = gl::ContextGeneration();
        EXPECT_NE(first, 0u);
    }
    EXPECT_FALSE(gl::IsLoaded());
    EXPECT_EQ(gl::ContextGeneration(), 0u);
    auto again = GlWindow::Create({.hidden = true});
    ASSERT_NE(again, nullptr);
    EXPECT_NE(gl::ContextGeneration(), first);
}

}  // namespace
}  // namespace qb
