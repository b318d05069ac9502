// Shared fixture for picture tests: one hidden GL window per test suite, a scene with an
// orthographic camera drawing into a 32 x 32 target. The view spans world x and y in [-4, 4],
// so one world unit is 4 pixels and the centre of pixel (px, py) is at world
// ((px + 0.5) / 4 - 4, (py + 0.5) / 4 - 4).
//
// Set QB_RENDER_TEST_DUMP to a folder to get every read-back picture there, enlarged 8 times.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/codecs/png_codec.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace qb::test {

inline constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

class RenderSceneTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { window_ = GlWindow::Create({.size = {64, 64}, .hidden = true}); }
    static void TearDownTestSuite() { window_.reset(); }

    void SetUp() override {
        ASSERT_NE(window_, nullptr) << "no GL context on this machine";
        GameObject& eye = scene.CreateObject("camera");
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 4;
        camera->backgroundColor = Color::Black();
        target = RenderTarget::Create({32, 32});
        camera->targetTexture = target;
    }

    // A sprite of one colour, `w` x `h` pixels at `ppu` pixels per unit, centred pivot.
    static SpritePtr Solid(Rgba8 c, int w = 8, int h = 8, float ppu = 4) {
        return Sprite::Create(Texture::Create(w, h, c), {0.5f, 0.5f}, ppu);
    }
    GameObject& Object(const std::string& name, Vec2 position = {}) {
        GameObject& go = scene.CreateObject(name);
        go.transform().SetPosition(position);
        return go;
    }
    Image Render() {
        EXPECT_TRUE(camera->Render());
        Image image = target->ReadPixels();
        if (const char* dir = std::getenv("QB_RENDER_TEST_DUMP")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string file = std::string(dir) + "/" + info->test_suite_name() + "." +
                               info->name() + "." + std::to_string(dumpCount_++) + ".png";
            auto png = EncodePng(Enlarged(image, 8));
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()),
                       static_cast<std::streamsize>(png.size()));
        }
        return image;
    }
    // Nearest-neighbour enlargement, so dumped 32-pixel pictures are easy to look at.
    static Image Enlarged(const Image& image, int factor) {
        Image big(image.width * factor, image.height * factor);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) big.At(x, y) = image.Get(x / factor, y / factor);
        return big;
    }
    // The pixel whose centre is nearest to a world point.
    static Rgba8 At(const Image& image, Vec2 world) {
        int x = static_cast<int>((world.x + 4.0f) * 4.0f);
        int y = static_cast<int>((world.y + 4.0f) * 4.0f);
        return image.Get(x, y);
    }

    static inline std::unique_ptr<GlWindow> window_;
    Scene scene;
    Camera* camera = nullptr;
    RenderTargetPtr target;

  private:
    int dumpCount_ = 0;
};

}  // namespace qb::test
