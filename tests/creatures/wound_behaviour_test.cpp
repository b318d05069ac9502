/*
 * Checks how WoundBehaviour paints wounds into a part's own copy of its picture. A test picks a
 * texel, turns it into a world point with TexelCentre, passes that to CreateWound and then reads
 * woundedTexture, paintedPixels and, for critical wounds, the painted bone texture. startTexture
 * is the unpainted skin that results are held against. Where whole pictures are compared, the
 * image is taken before the wound, so the order snapshot, wound, compare matters. Further tests
 * cover the gore switch, turned and mirrored parts, wounds that spread to touching parts, and
 * cloned parts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "creature_fixture.h"

namespace qb::test {
namespace {

// The world point at the centre of texel (x, y) of an unrotated part of the fixture size.
Vec2 TexelCentre(const LivingBehaviour& part, int x, int y, int w = 32, int h = 48) {
    // The part's position is taken as the middle of its picture, and rotation and scale are left
    // out. The added half aims at the middle of a texel, not its corner: x = 0 of 32 gives 0.5 -
    // 16 = -15.5 texels, divided by kPixelsPerUnit.
    Vec2 origin = part.transform().position();
    return {origin.x + (static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2) / kPixelsPerUnit,
            origin.y + (static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2) / kPixelsPerUnit};
}

TEST(WoundBehaviour, WoundAtACornerPaintsOnlyInsideTheTexture) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    WoundBehaviour& wounds = *part.woundBehaviour.Get();
    Image skin = wounds.woundedTexture->image();
    wounds.CreateWound(TexelCentre(part, 0, 0), {3, 3}, WoundType::Wound);
    // x, y in {0, 1, 2}: the quarter of the ellipse inside the picture.
    std::set<std::pair<int, int>> painted;
    // The set drops repeated positions, so nine in the set and nine in the list together prove
    // that each pixel was listed once.
    for (PixelPos p : wounds.paintedPixels) painted.insert({p.x, p.y});
    EXPECT_EQ(painted.size(), 9u);
    EXPECT_EQ(wounds.paintedPixels.size(), 9u);
    for (auto [x, y] : painted) EXPECT_TRUE(x <= 2 && y <= 2) << x << "," << y;
    EXPECT_EQ(wounds.spriteRenderer->sprite, wounds.paintedSprite)
        << "the renderer draws the painted copy from the first wound on";
    // The snapshot comes from woundedTexture before the wound, so zero differences also shows that
    // the painted copy began equal to startTexture.
    EXPECT_EQ(ChangedPixels(*wounds.startTexture, skin), 0) << "the authored skin stays as it was";
}

TEST(WoundBehaviour, WoundDarkensTowardTheCentreAndKeepsAlpha) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    WoundBehaviour& wounds = *part.woundBehaviour.Get();
    Image skin = wounds.woundedTexture->image();
    wounds.CreateWound(TexelCentre(part, 16, 24), {6, 6}, WoundType::Wound);
    Rgba8 centre = wounds.woundedTexture->GetPixel(16, 24);
    // Five texels right of the centre, still inside the radius of 6. The pixel (16, 31) checked
    // below is seven texels up and so outside.
    Rgba8 rim = wounds.woundedTexture->GetPixel(21, 24);
    EXPECT_LT(centre.r, rim.r) << "the wound colour is strongest at its centre";
    EXPECT_EQ(centre.a, 255);
    EXPECT_EQ(wounds.woundedTexture->GetPixel(16, 31), skin.Get(16, 31)) << "outside the ellipse";

    // A second wound over the first adds no duplicate positions.
    wounds.CreateWound(TexelCentre(part, 18, 24), {6, 6}, WoundType::Wound);
    std::set<std::pair<int, int>> unique;
    for (PixelPos p : wounds.paintedPixels) unique.insert({p.x, p.y});
    EXPECT_EQ(unique.size(), wounds.paintedPixels.size());
}

TEST(WoundBehaviour, NextWoundsSeeTheListAsItIsNowAfterHealingAndCharring) {
    // Healing empties the list and charring refills it: a later wound lists again exactly the
    // pixels that are not listed now, even when the list came back to the same length.
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    WoundBehaviour& wounds = *part.woundBehaviour.Get();
    wounds.CreateWound(TexelCentre(part, 0, 0), {3, 3}, WoundType::Wound);
    ASSERT_EQ(wounds.paintedPixels.size(), 9u);
    wounds.paintedPixels.Clear();
    // Nine charred positions replace the nine that were cleared. A check that only compared list
    // lengths would take the list for unchanged and skip the corner pixels in the next wound.
    for (int x = 20; x < 29; ++x) wounds.paintedPixels.Append({x, 40});
    wounds.CreateWound(TexelCentre(part, 0, 0), {3, 3}, WoundType::Wound);
    // Nine charred pixels plus the nine of the corner.
    EXPECT_EQ(wounds.paintedPixels.size(), 18u) << "the healed corner is listed again";
    // (23, 40) and (24, 40) were charred already; only (24, 39) is new.
    wounds.CreateWound(TexelCentre(part, 24, 40), {1, 1}, WoundType::Wound);
    EXPECT_EQ(wounds.paintedPixels.size(), 19u);
}

TEST(WoundBehaviour, CriticalShowsBoneOrCutsAHole) {
    for (bool withBone : {true, false}) {
        CreatureFixture f;
        LivingBehaviour& part = f.AddPart("Part", {.withBone = withBone});
        WoundBehaviour& wounds = *part.woundBehaviour.Get();
        wounds.CreateWound(TexelCentre(part, 16, 24), {3, 3}, WoundType::Critical, false, nullptr,
                           0.2f, 0.55f);
        // With a bone behind, the 0.55 passed above leaves 1 - 0.55 = 0.45 of the alpha, about
        // 114.75 of 255. The tolerance of 1 below covers rounding to a whole byte.
        Rgba8 skin = wounds.woundedTexture->GetPixel(16, 24);
        if (!withBone) {
            EXPECT_EQ(skin.a, 0) << "no bone behind: a hole";
            EXPECT_EQ(wounds.GetBonePixel({16, 24}).a, 1.0f);
            // The remaining checks dereference wounds.bone, so only the pass with a bone may reach
            // them.
            continue;
        }
        EXPECT_NEAR(skin.a, 255 * 0.45f, 1.0f) << "the skin loses criticalAlphaLost";
        Bone& bone = *wounds.bone.Get();
        // The bone's startTexture still holds the untinted pixel after the wound, so no snapshot
        // is needed beforehand.
        Rgba8 before = bone.startTexture->GetPixel(16, 24);
        Rgba8 after = wounds.paintedBoneTexture->GetPixel(16, 24);
        EXPECT_NE(before, after) << "the bone is tinted";
        EXPECT_EQ(after.a, 255);
        EXPECT_EQ(wounds.bone->spriteRenderer->sprite, wounds.paintedBoneSprite);
        // Tinted once: a second critical wound over it leaves the bone pixel alone.
        size_t bonePainted = bone.paintedPixels.size();
        wounds.CreateWound(TexelCentre(part, 16, 24), {3, 3}, WoundType::Critical);
        EXPECT_EQ(wounds.paintedBoneTexture->GetPixel(16, 24), after);
        EXPECT_EQ(bone.paintedPixels.size(), bonePainted);
    }
}

TEST(WoundBehaviour, GoreOffChangesNoPixel) {
    CreatureFixture f;
    // A static switch, not a field of the part. It goes off before the part is created, so the
    // part's set-up and first frame run without gore too.
    Settings::isGoreEnabled = false;
    LivingBehaviour& part = f.AddPart("Part");
    f.scene.Frame(1.0f / 50);
    WoundBehaviour& wounds = *part.woundBehaviour.Get();
    // Taken after the frame, so that only changes from the wounds and the collision below can
    // count.
    Image skin = wounds.woundedTexture->image();
    Image bone = wounds.paintedBoneTexture->image();
    wounds.CreateWound(TexelCentre(part, 16, 24), {5, 5}, WoundType::Wound);
    wounds.CreateWound(TexelCentre(part, 16, 24), {5, 5}, WoundType::Critical, true);
    // A hit at the part's centre goes through the collision handler, beside the two direct
    // CreateWound calls.
    part.OnCollisionEnter(
        Collision{{}, {}, {}, {}, {}, {{part.transform().position(), {}, 500, 0}}});
    EXPECT_EQ(ChangedPixels(*wounds.woundedTexture, skin), 0);
    EXPECT_EQ(ChangedPixels(*wounds.paintedBoneTexture, bone), 0);
    EXPECT_TRUE(wounds.paintedPixels.empty());
}

TEST(WoundBehaviour, PixelPositionFollowsTheMirroredAndTurnedSprite) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    WoundBehaviour& wounds = *part.woundBehaviour.Get();
    Vec2 leftLow = TexelCentre(part, 2, 5);
    // PixelPosition answers in fractions of the picture. The centre of texel 2 is 2.5 / 32, which
    // times 32 and cut to a whole number gives 2 again.
    Vec2 uv = wounds.PixelPosition(leftLow);
    EXPECT_EQ(static_cast<int>(uv.x * 32), 2);
    EXPECT_EQ(static_cast<int>(uv.y * 48), 5);
    // Mirrored, the same world point lies over the other side of the picture.
    part.transform().SetLocalScale({-1, 1, 1});
    uv = wounds.PixelPosition(leftLow);
    // Mirroring turns 2.5 texels from the left into 32 - 2.5 = 29.5, cut to 29. The row is
    // untouched because only x is flipped.
    EXPECT_EQ(static_cast<int>(uv.x * 32), 29);
    EXPECT_EQ(static_cast<int>(uv.y * 48), 5);
    // Turned a quarter to the left, the picture's top points to the world's left.
    part.transform().SetLocalScale({1, 1, 1});
    part.transform().SetRotation(90);
    uv = wounds.PixelPosition(part.transform().position() + Vec2{-0.5f, 0});
    // The part is 1.5 units tall, so 0.5 units toward its top is 0.5 / 0.75 of the upper half: 0.5
    // + 0.333 = 0.833. The tolerance is just under one of the 48 rows.
    EXPECT_NEAR(uv.y, 0.5f + 0.5f / 0.75f * 0.5f, 0.02f);
    EXPECT_NEAR(uv.x, 0.5f, 0.02f);
}

TEST(WoundBehaviour, MultiWoundReachesTouchingParts) {
    CreatureFixture f;
    // Each part reaches 0.75 units up and down from its position, so the upper one's bottom edge
    // and the lower one's top edge meet at y = 0.
    LivingBehaviour& upper = f.AddPart("Upper", {.position = {0, 0.75f}});
    LivingBehaviour& lower = f.AddPart("Lower", {.position = {0, -0.75f}});
    LivingBehaviour& far = f.AddPart("Far", {.position = {5, 0}});
    f.scene.Frame(1.0f / 50);
    // Where the two parts meet: both get the wound in their own pixels; the far one does not.
    upper.woundBehaviour->CreateWound({0, 0}, {4, 4}, WoundType::Wound, true, nullptr, 0.2f);
    EXPECT_FALSE(upper.woundBehaviour->paintedPixels.empty());
    EXPECT_FALSE(lower.woundBehaviour->paintedPixels.empty());
    EXPECT_TRUE(far.woundBehaviour->paintedPixels.empty());
    // The upper part's pixels are at its bottom edge, the lower part's at its top edge.
    for (PixelPos p : upper.woundBehaviour->paintedPixels) EXPECT_LT(p.y, 4);
    for (PixelPos p : lower.woundBehaviour->paintedPixels) EXPECT_GE(p.y, 44);

    std::vector<Ref<GameObject>> ignored{&lower.gameObject()};
    size_t lowerBefore = lower.woundBehaviour->paintedPixels.size();
    // Moved 0.2 units sideways, about 6 texels, so the ellipse covers lower pixels that are not
    // listed yet. The unchanged count therefore comes from the ignored list and not from repeated
    // positions.
    upper.woundBehaviour->CreateWound({0.2f, 0}, {4, 4}, WoundType::Wound, true, &ignored, 0.2f);
    EXPECT_EQ(lower.woundBehaviour->paintedPixels.size(), lowerBefore);
}

TEST(WoundBehaviour, ACopyOfAHurtPartPaintsOnItsOwn) {
    CreatureFixture f;
    LivingBehaviour& part = f.AddPart("Part");
    WoundBehaviour& original = *part.woundBehaviour.Get();
    // Read from startTexture before the wound, as the measure for what the copy must heal back to.
    Image authored = original.startTexture->image();
    original.CreateWound(TexelCentre(part, 16, 24), {4, 4}, WoundType::Critical);
    GameObject& copyObject = f.scene.Clone(part.gameObject(), Vec2{3, 0}, 0);
    f.scene.Frame(1.0f / 50);
    WoundBehaviour& copy = *copyObject.GetComponent<WoundBehaviour>();

    // These compare the textures themselves, not their pixels: a shared one would let a wound on
    // either part show on both.
    EXPECT_NE(copy.woundedTexture, original.woundedTexture);
    EXPECT_NE(copy.paintedBoneTexture, original.paintedBoneTexture);
    EXPECT_EQ(copy.woundedTexture->GetPixel(16, 24), original.woundedTexture->GetPixel(16, 24))
        << "the copy keeps the wounds it was copied with";
    EXPECT_EQ(copy.spriteRenderer->sprite, copy.paintedSprite);
    EXPECT_EQ(copy.bone->spriteRenderer->sprite, copy.paintedBoneSprite);
    // Had the copy taken the wounded picture as its start, the wound would have become part of its
    // authored skin.
    EXPECT_EQ(ChangedPixels(*copy.startTexture, authored), 0) << "and heals back to the skin";

    Image copied = copy.woundedTexture->image();
    // Placed away from the first wound, on fresh skin, so that paint leaking into the copy would
    // change pixels there.
    original.CreateWound(TexelCentre(part, 8, 8), {4, 4}, WoundType::Wound);
    EXPECT_EQ(ChangedPixels(*copy.woundedTexture, copied), 0);
}

}  // namespace
}  // namespace qb::test
