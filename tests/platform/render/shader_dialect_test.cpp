// Every shader compiles in both dialects: desktop GLSL 3.30 core and GLSL ES 3.00.
#include <gtest/gtest.h>

#include "platform/render/gl_window.h"
#include "platform/render/shader_library.h"
#include "platform/render/shader_program.h"

namespace qb {
namespace {

// Call this only while a window's context is current, since the shaders are built against that
// context. A null description trips the ASSERT, which leaves only this helper and skips the rest
// of the shaders, while a failed build is an EXPECT and lets the loop go on, so one run names
// every broken sprite shader.
void ExpectEveryShaderBuilds() {
    for (const std::string& name : ShaderLibrary::Names()) {
        const ShaderDesc* desc = ShaderLibrary::Find(name);
        ASSERT_NE(desc, nullptr);
        EXPECT_NE(ShaderProgram::Build(name, ShaderLibrary::SpriteVertexSource(),
                                       ShaderLibrary::SpriteFragmentSource(*desc)),
                  nullptr)
            << name;
    }
    // The light shader shares the sprite vertex stage, while "post" below pairs with the
    // fullscreen one.
    EXPECT_NE(ShaderProgram::Build("light", ShaderLibrary::SpriteVertexSource(),
                                   ShaderLibrary::LightFragmentSource()),
              nullptr);
    EXPECT_NE(ShaderProgram::Build("post", ShaderLibrary::FullscreenVertexSource(),
                                   ShaderLibrary::PostFragmentSource()),
              nullptr);
}

TEST(ShaderDialects, EveryShaderBuildsForDesktopGl) {
    auto window = GlWindow::Create({.hidden = true});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShaderProgram::ContextDialect(), GlslDialect::Glsl330Core);
    ExpectEveryShaderBuilds();
}

TEST(ShaderDialects, EveryShaderBuildsForGles3) {
    auto window = GlWindow::Create({.hidden = true, .openGlEs = true});
    // Not every driver offers an ES context, so its absence skips the test instead of failing it.
    if (!window) GTEST_SKIP() << "no OpenGL ES 3 context on this machine";
    EXPECT_EQ(ShaderProgram::ContextDialect(), GlslDialect::GlslEs300);
    ExpectEveryShaderBuilds();
}

}  // namespace
}  // namespace qb
