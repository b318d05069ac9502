// The starter items drawn by the real renderer (offscreen GL): every item, dropped on the
// ground in a row and lit by a dim night with its own lights, shows up where its body is. A
// template with a broken material or a sprite in the wrong place draws nothing there.
//
// Set QB_RENDER_TEST_DUMP to a folder to get the picture there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "items_world.h"
#include "platform/codecs/png_codec.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_target.h"
#include "platform/render/render_world.h"

namespace qb::test {
namespace {

constexpr float kSpacing = 2.5f;  // world units between items
constexpr int kPixelsPerUnitOnScreen = 32;

// The long row in parts of ten items, enlarged twice, so each is easy to look at.
void DumpInParts(const Image& picture, const std::string& dir) {
    const int part = static_cast<int>(10 * kSpacing) * kPixelsPerUnitOnScreen;
    for (int left = 0, index = 0; left < picture.width; left += part, ++index) {
        Image crop(std::min(part, picture.width - left) * 2, picture.height * 2);
        for (int y = 0; y < crop.height; ++y)
            for (int x = 0; x < crop.width; ++x) crop.At(x, y) = picture.Get(left + x / 2, y / 2);
        auto png = EncodePng(crop);
        std::ofstream(dir + "/starter_items_" + std::to_string(index) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
}

TEST(ItemsRenderTest, EveryItemIsDrawnWhereItsBodyIs) {
    auto window = GlWindow::Create({.size = {64, 64}, .hidden = true});
    ASSERT_NE(window, nullptr) << "no GL context on this machine";
    ItemsWorld world;
    const std::vector<StarterItem> items = StarterCatalogue();
    const float width = kSpacing * static_cast<float>(items.size());
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < items.size(); ++i) {
        const float x = -width * 0.5f + kSpacing * (static_cast<float>(i) + 0.5f);
        roots.push_back(world.scene.Instantiate(items[i].name, {x, 1.5f}));
    }
    world.Run(1.5f);

    GameObject& eye = world.scene.CreateObject("Camera");
    eye.transform().SetPosition({0, 2});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 3;
    const Color sky{0.55f, 0.75f, 0.92f, 1};
    camera.backgroundColor = sky;
    const PixelSize size{static_cast<int>(width) * kPixelsPerUnitOnScreen,
                         6 * kPixelsPerUnitOnScreen};
    RenderTargetPtr target = RenderTarget::Create(size);
    camera.targetTexture = target;
    ASSERT_TRUE(camera.Render());
    const Image picture = target->ReadPixels();
    if (const char* dir = std::getenv("QB_RENDER_TEST_DUMP")) DumpInParts(picture, dir);

    const Rgba8 background = Rgba8::From(sky);
    const Vec2 viewCorner = camera.ViewBounds(size).min();
    auto pixelAt = [&](Vec2 at) {
        const Vec2 p = (at - viewCorner) * static_cast<float>(kPixelsPerUnitOnScreen);
        return picture.Get(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i].name);
        // Within each part's collider bounds, a good share of the pixels show the item, not sky
        // (a fifth: the string lights' hooks are open wire).
        for (PhysicalBehaviour* part : PhysicalParts(*roots[i])) {
            Bounds shape;
            std::vector<Collider*> colliders;
            part->gameObject().GetComponents(colliders);
            for (Collider* collider : colliders) shape.Encapsulate(collider->bounds());
            ASSERT_FALSE(shape.empty);
            // Sampled at pixel centres of the target.
            const float step = 1.0f / kPixelsPerUnitOnScreen;
            const int columns = static_cast<int>(shape.size().x / step),
                      rows = static_cast<int>(shape.size().y / step);
            int drawn = 0;
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    drawn += !(pixelAt(shape.min() + Vec2{column + 0.5f, row + 0.5f} * step) ==
                               background);
            const int total = rows * columns;
            EXPECT_GT(drawn, total / 5) << part->gameObject().name;
        }
    }
}

}  // namespace
}  // namespace qb::test
