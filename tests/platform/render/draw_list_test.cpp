// The GL path below the components: a DrawList submitted by the RenderDevice into a target.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include "platform/render/gl_window.h"
#include "platform/render/material.h"
#include "platform/render/render_device.h"
#include "platform/render/render_target.h"
#include "platform/render/texture.h"

namespace qb {
namespace {

DrawState State(Texture* texture) {
    DrawState s;
    s.texture = texture;
    return s;
}

// A quad covering the world rectangle [x0, x1] x [y0, y1].
void AddRect(DrawList& list, const DrawState& state, float x0, float y0, float x1, float y1,
             Color color) {
    uint32_t base = 0;
    SpriteVertex* v = list.Begin(state, 4, base);
    v[0] = {{x0, y1}, {0, 1}, color, {}};
    v[1] = {{x1, y1}, {1, 1}, color, {}};
    v[2] = {{x0, y0}, {0, 0}, color, {}};
    v[3] = {{x1, y0}, {1, 0}, color, {}};
    list.AddQuad(base);
}

TEST(DrawList, SameStateMergesIntoOneBatch) {
    DrawList list;
    auto a = Texture::Create(2, 2), b = Texture::Create(2, 2);
    AddRect(list, State(a.get()), 0, 0, 1, 1, Color::White());
    AddRect(list, State(a.get()), 1, 0, 2, 1, Color::White());
    AddRect(list, State(b.get()), 0, 0, 1, 1, Color::White());
    AddRect(list, State(a.get()), 0, 0, 1, 1, Color::White());
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    EXPECT_EQ(list.batches()[2].firstIndex, 18u);
    EXPECT_EQ(list.vertices().size(), 16u);
}

TEST(RenderDevice, DrawsTexturedTintedQuadsIntoATarget) {
    auto window = GlWindow::Create({.hidden = true});
    ASSERT_NE(window, nullptr);
    RenderDevice* device = RenderDevice::Current();
    ASSERT_NE(device, nullptr);
    auto target = RenderTarget::Create({8, 8});
    ASSERT_NE(target, nullptr);

    auto texture = Texture::Create(2, 1, {255, 255, 255, 255});
    texture->SetPixel(1, 0, Rgba8{0, 0, 255, 255});
    DrawList list;
    // World [0, 8]^2 maps to clip [-1, 1]^2.
    Affine2 view{0.25f, 0, 0, 0.25f, {-1, -1}};
    AddRect(list, State(texture.get()), 0, 0, 8, 4, Color(1, 0, 0, 1));  // red x (white | blue)
    AddRect(list, State(nullptr), 0, 4, 8, 8, Color(0, 1, 0, 0.5f));     // half-transparent green

    ASSERT_TRUE(device->BindTarget(target.get(), {}));
    device->Clear(Color::Black());
    device->Draw(list, {view, 0, nullptr, target->size()});
    EXPECT_EQ(device->lastDrawCalls(), 2);
    Image image = target->ReadPixels();
    ASSERT_TRUE(image.IsValid());
    EXPECT_EQ(image.Get(1, 1), (Rgba8{255, 0, 0, 255}));  // white texel tinted red
    EXPECT_EQ(image.Get(6, 1), (Rgba8{0, 0, 0, 255}));    // blue texel x red tint
    Rgba8 top = image.Get(3, 6);
    EXPECT_NEAR(top.g, 128, 2);
    EXPECT_EQ(top.r, 0);

    // A texel written after the first draw shows on the next one.
    texture->SetPixel(1, 0, Rgba8{255, 255, 255, 255});
    device->BindTarget(target.get(), {});
    device->Draw(list, {view, 0, nullptr, target->size()});
    EXPECT_EQ(target->ReadPixels().Get(6, 1), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace qb
