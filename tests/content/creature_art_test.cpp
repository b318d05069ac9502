// Creature art: every fruit and part is painted at exactly the asked size, the skin covers the
// middle and leaves the corners clear, the bone picture lines up with the skin, the same seed
// paints the same pixels, emotes and icons are real pictures; the emote set puts its bubbles on
// the head, hidden, and keeps a shown one upright above a tumbling, mirrored head. With
// QUOBBLE_ART_DUMP set to a folder, the test also writes a contact sheet of everything there for a
// look by eye.
#include "content/art/creature_art.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/creatures/emote_set.h"
#include "creatures/humanoid_emote_controller.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/image_files.h"

namespace qb {
namespace {

constexpr FruitKind kFruits[] = {FruitKind::Apple, FruitKind::Orange, FruitKind::Lemon,
                                 FruitKind::Watermelon, FruitKind::Grape};
constexpr EmoteKind kEmotes[] = {EmoteKind::Happy,     EmoteKind::Sad,    EmoteKind::Angry,
                                 EmoteKind::Surprised, EmoteKind::Sleepy, EmoteKind::Love};

struct PartSize {
    BodyPartKind part;
    int width, height;
};
// Sizes like the ones the creature templates ask for, plus a lying limb and a tiny head.
constexpr PartSize kParts[] = {
    {BodyPartKind::Head, 20, 20},      {BodyPartKind::UpperBody, 18, 16},
    {BodyPartKind::LowerBody, 16, 12}, {BodyPartKind::UpperArm, 7, 13},
    {BodyPartKind::LowerArm, 7, 13},   {BodyPartKind::UpperLeg, 8, 14},
    {BodyPartKind::LowerLeg, 8, 14},   {BodyPartKind::Body, 22, 24},
    {BodyPartKind::LowerArm, 14, 6},   {BodyPartKind::Head, 9, 9},
};

bool Opaque(const Image& image, int x, int y) {
    return image.Get(x, y).a >= 200;
}

TEST(CreatureArt, PartsHaveTheAskedSizeAnOpaqueMiddleAndClearCorners) {
    for (FruitKind fruit : kFruits) {
        for (const PartSize& size : kParts) {
            SCOPED_TRACE(std::to_string(static_cast<int>(fruit)) + " part " +
                         std::to_string(static_cast<int>(size.part)));
            const CreaturePartArt art =
                PaintCreaturePart(fruit, size.part, size.width, size.height, 3);
            for (const Image* image : {&art.skin, &art.bone}) {
                ASSERT_TRUE(image->IsValid());
                EXPECT_EQ(image->width, size.width);
                EXPECT_EQ(image->height, size.height);
                EXPECT_TRUE(Opaque(*image, size.width / 2, size.height / 2));
                EXPECT_EQ(image->Get(0, 0).a, 0);
                EXPECT_EQ(image->Get(size.width - 1, 0).a, 0);
            }
            // A wound shows the bone picture where the skin is, so they share one silhouette
            // below any stem the skin carries on top.
            const int body = size.height * 3 / 4;
            for (int y = 0; y < body; ++y)
                for (int x = 0; x < size.width; ++x)
                    EXPECT_EQ(Opaque(art.bone, x, y), Opaque(art.skin, x, y)) << x << "," << y;
        }
    }
}

TEST(CreatureArt, SameSeedSamePixelsAndTheSeedMatters) {
    const CreaturePartArt a =
        PaintCreaturePart(FruitKind::Orange, BodyPartKind::UpperBody, 18, 16, 5);
    const CreaturePartArt b =
        PaintCreaturePart(FruitKind::Orange, BodyPartKind::UpperBody, 18, 16, 5);
    const CreaturePartArt c =
        PaintCreaturePart(FruitKind::Orange, BodyPartKind::UpperBody, 18, 16, 6);
    EXPECT_EQ(a.skin.pixels, b.skin.pixels);
    EXPECT_EQ(a.bone.pixels, b.bone.pixels);
    EXPECT_NE(a.skin.pixels, c.skin.pixels);
}

TEST(CreatureArt, FruitsLookDifferentAndBoneIsPale) {
    for (FruitKind fruit : kFruits) {
        const FruitLook look = FruitLookOf(fruit);
        EXPECT_GT(look.bone.r + look.bone.g + look.bone.b, 2.4f);
        EXPECT_LT(look.skinDark.r + look.skinDark.g + look.skinDark.b,
                  look.skin.r + look.skin.g + look.skin.b);
        for (FruitKind other : kFruits) {
            if (other != fruit) {
                EXPECT_NE(look.skin, FruitLookOf(other).skin);
            }
        }
    }
    // Juice is the wound colour: red for the melon, purple for the grape.
    const FruitLook melon = FruitLookOf(FruitKind::Watermelon);
    EXPECT_GT(melon.juice.r, melon.juice.g + 0.4f);
    const FruitLook grape = FruitLookOf(FruitKind::Grape);
    EXPECT_GT(grape.juice.r, grape.juice.g);
    EXPECT_GT(grape.juice.b, grape.juice.g);
}

TEST(CreatureArt, EmotesAndIconsArePictures) {
    for (EmoteKind emote : kEmotes) {
        const Image image = PaintEmote(emote);
        ASSERT_TRUE(image.IsValid());
        EXPECT_TRUE(Opaque(image, image.width / 2, image.height * 3 / 5));
        for (EmoteKind other : kEmotes) {
            if (other != emote) {
                EXPECT_NE(image.pixels, PaintEmote(other).pixels);
            }
        }
    }
    const Image stop = PaintEmote(EmoteKind::Stop);
    for (const Rgba8& p : stop.pixels) EXPECT_EQ(p.a, 0);
    for (FruitKind fruit : kFruits) {
        const Image icon = PaintCreatureIcon(fruit);
        ASSERT_TRUE(icon.IsValid());
        EXPECT_EQ(icon.width, icon.height);
    }
}

TEST(EmoteSet, BubblesStayHiddenOnTheHeadUntilShownThenUprightAboveIt) {
    Scene scene;
    GameObject* head = nullptr;
    HumanoidEmoteController* emotes = nullptr;
    {
        Scene::BuildScope build(scene);
        head = &scene.CreateObject("Head");
        const CreaturePartArt art =
            PaintCreaturePart(FruitKind::Apple, BodyPartKind::Head, 20, 24, 1);
        head->AddComponent<SpriteRenderer>(
            Sprite::Create(Texture::FromImage(art.skin), {0.5f, 0.5f}, 32));
        emotes = &head->AddComponent<HumanoidEmoteController>();
        AddEmotes(*emotes, head->transform(), FruitKind::Apple);
    }
    std::vector<std::string> names;
    for (const Emote& e : emotes->emotes) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Happy", "Sad", "Angry", "Surprised", "Sleepy",
                                               "Love", "No emote"}));
    EXPECT_TRUE(emotes->emotes.back().isStopEmote);
    EXPECT_FALSE(emotes->emotes.back().emoteObject);
    for (size_t i = 0; i + 1 < emotes->emotes.size(); ++i) {
        GameObject* bubble = emotes->emotes[i].emoteObject.Get();
        ASSERT_TRUE(bubble);
        EXPECT_FALSE(bubble->activeSelf());
        EXPECT_EQ(bubble->transform().parent(), &head->transform());
    }

    // Tumbling and facing left, the head still shows its bubble straight above it, unmirrored.
    head->transform().SetPosition({2, 1});
    head->transform().SetRotation(120);
    head->transform().SetLocalScale({-1, 1, 1});
    emotes->SetEmote(5);
    scene.Frame(1.0f / 60);
    const Transform& bubble = emotes->emotes[5].emoteObject->transform();
    EXPECT_NEAR(bubble.position().x, 2.0f, 1e-3f);
    EXPECT_GT(bubble.position().y, 1.0f + 12.0f / 32);
    EXPECT_NEAR(std::remainder(bubble.rotation(), 360.0f), 0.0f, 1e-3f);
    EXPECT_GT(bubble.lossyScale().x, 0);
}

// Everything at 4x on one sheet: a row per fruit (parts, bones, icon) and a row of emotes.
TEST(CreatureArt, ContactSheetForALookByEye) {
    const char* folder = std::getenv("QUOBBLE_ART_DUMP");
    if (!folder) GTEST_SKIP() << "set QUOBBLE_ART_DUMP to a folder to write the sheet";
    constexpr int kScale = 4, kCell = 72;
    const int columns = 2 * static_cast<int>(std::size(kParts)) + 1;
    Image sheet(columns * kCell, (static_cast<int>(std::size(kFruits)) + 1) * kCell,
                Rgba8{96, 140, 190, 255});
    auto place = [&](const Image& image, int column, int row, int scale) {
        const int x0 = column * kCell + (kCell - image.width * scale) / 2;
        const int y0 = row * kCell + (kCell - image.height * scale) / 2;
        for (int y = 0; y < image.height * scale; ++y)
            for (int x = 0; x < image.width * scale; ++x) {
                const Rgba8 p = image.Get(x / scale, y / scale);
                if (p.a > 0) sheet.Set(x0 + x, y0 + y, p);
            }
    };
    int row = 0;
    for (FruitKind fruit : kFruits) {
        int column = 0;
        for (const PartSize& size : kParts) {
            const CreaturePartArt art =
                PaintCreaturePart(fruit, size.part, size.width, size.height, 3);
            place(art.skin, column++, row, kScale);
            place(art.bone, column++, row, kScale);
        }
        place(PaintCreatureIcon(fruit), column, row, 1);
        ++row;
    }
    int column = 0;
    for (EmoteKind emote : kEmotes) place(PaintEmote(emote), column++, row, 2);
    EXPECT_TRUE(Files::WritePng(std::filesystem::path(folder) / "creature_art.png", sheet));
}

}  // namespace
}  // namespace qb
