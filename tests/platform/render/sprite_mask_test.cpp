// Sprite masks: renderers clipped inside or outside another sprite's alpha, hard and soft.
#include "platform/render/sprite_mask.h"

#include "platform/render/sprite_renderer.h"
#include "render_test_scene.h"

namespace qb::test {
namespace {

class SpriteMasking : public RenderSceneTest {
  protected:
    void SetUp() override {
        RenderSceneTest::SetUp();
        // The mask: 4 x 4 world units, opaque on its left half only.
        auto texture = Texture::Create(8, 8, {0, 0, 0, 0});
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, kWhite);
        maskObject = &Object("item");
        maskComponent =
            &maskObject->AddComponent<SpriteMask>(Sprite::Create(texture, {0.5f, 0.5f}, 2));
    }
    // A 6 x 6 unit decal parented to the masked item.
    SpriteRenderer& Decal(Rgba8 colour, MaskInteraction interaction) {
        GameObject& go = scene.CreateObject("decal", &maskObject->transform());
        auto& r = go.AddComponent<SpriteRenderer>(Solid(colour, 6, 6, 1));
        r.maskInteraction = interaction;
        return r;
    }
    GameObject* maskObject = nullptr;
    SpriteMask* maskComponent = nullptr;
};

TEST_F(SpriteMasking, InsideShowsOnlyOverTheMaskAndOutsideOnlyBeyondIt) {
    Decal(kRed, MaskInteraction::VisibleInsideMask);
    Image image = Render();
    EXPECT_EQ(At(image, {-1, 0}), kRed);       // opaque half of the mask
    EXPECT_EQ(At(image, {1, 0}), kBlack);      // transparent half
    EXPECT_EQ(At(image, {-2.5f, 0}), kBlack);  // beyond the mask sprite

    auto& outside = Decal(kGreen, MaskInteraction::VisibleOutsideMask);
    outside.sortingOrder = 1;
    image = Render();
    EXPECT_EQ(At(image, {-1, 0}), kRed);
    EXPECT_EQ(At(image, {1, 0}), kGreen);
    EXPECT_EQ(At(image, {-2.5f, 0}), kGreen);
}

TEST_F(SpriteMasking, MaskFollowsItsTransformAndAnExplicitMaskIsUsedAnywhere) {
    maskObject->transform().SetPosition({0, -2});
    maskObject->transform().SetRotation(180);  // now the opaque half is on the right
    auto& free = Object("free").AddComponent<SpriteRenderer>(Solid(kBlue, 6, 6, 1));
    free.maskInteraction = MaskInteraction::VisibleInsideMask;
    free.mask = maskComponent;
    Image image = Render();
    EXPECT_EQ(At(image, {1, -2}), kBlue);
    EXPECT_EQ(At(image, {-1, -2}), kBlack);
    EXPECT_EQ(At(image, {1, 1}), kBlack);
}

TEST_F(SpriteMasking, WithoutAnEnabledMaskInsideHidesAndOutsideShows) {
    Decal(kRed, MaskInteraction::VisibleInsideMask);
    auto& outside = Decal(kGreen, MaskInteraction::VisibleOutsideMask);
    outside.transform().SetLocalPosition({0, 3.5f});  // covers y 0.5 .. 6.5
    maskComponent->SetEnabled(false);
    Image image = Render();
    EXPECT_EQ(At(image, {-1, 0}), kBlack);
    EXPECT_EQ(At(image, {-1, 1}), kGreen);
}

TEST_F(SpriteMasking, SoftEdgeBlendsAcrossTheBorder) {
    maskComponent->softEdge = true;
    maskComponent->softness = 1;  // mask texels: half a world unit
    Decal(kWhite, MaskInteraction::VisibleInsideMask);
    Image image = Render();
    EXPECT_EQ(At(image, {-1, 0}), kWhite);  // deep inside
    uint8_t edge = At(image, {-0.1f, 0}).r;
    EXPECT_GT(edge, 20);
    EXPECT_LT(edge, 235);
    EXPECT_LT(At(image, {0.9f, 0}).r, 20);  // well outside
}

TEST_F(SpriteMasking, AMaskWithoutASpriteFollowsTheItemsRenderer) {
    // The item shows the mask's picture itself; the mask has no sprite of its own.
    auto& item = maskObject->AddComponent<SpriteRenderer>(maskComponent->sprite);
    maskComponent->sprite = nullptr;
    item.color = Color(0, 0, 1);
    Decal(kRed, MaskInteraction::VisibleInsideMask).sortingOrder = 1;
    Image image = Render();
    EXPECT_EQ(At(image, {-1, 0}), kRed);
    EXPECT_EQ(At(image, {1, 0}), kBlack);
    EXPECT_TRUE(maskComponent->Contains({-1, 0}));

    item.flipX = true;  // the picture and its mask turn together
    image = Render();
    EXPECT_EQ(At(image, {1, 0}), kRed);
    EXPECT_EQ(At(image, {-1, 0}), kBlack);
    EXPECT_FALSE(maskComponent->Contains({-1, 0}));
}

}  // namespace
}  // namespace qb::test
