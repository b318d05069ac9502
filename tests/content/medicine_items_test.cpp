// The Medicine page's syringes with their real templates: each carries its own effect with the
// right settings, a needle point at the tip of its picture and the injection sound, and no two
// look alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/art/art_units.h"
#include "content/items/item_picture.h"
#include "content/items/medicine_catalogue.h"
#include "creatures/syringe_effects.h"
#include "creatures/virus_syringe.h"
#include "items_world.h"
#include "weapons/sharp_behaviour.h"
#include "world/item_catalogue.h"

namespace qb::test {
namespace {

// One row of the table: the item id to look up, the type name its effect must report, and the
// settings to compare when that effect has any.
struct Expected {
    int id;
    std::string effect;
    // Rows fill these by position, in this order. They are compared only when the effect casts to
    // InvulnerabilitySyringe, and `virus` only for a VirusSyringe, so the defaults on other rows
    // are never checked.
    bool immortal = false, waterBreathing = false, fireproof = false;
    VirusType virus = VirusType::Acid;
};

TEST(MedicineItems, EverySyringeCarriesItsEffectAndANeedleAtThePictureTip) {
    ItemsWorld w;
    RegisterMedicineCatalogue();
    // Ids 5004 to 5006 share one effect type and differ by a single flag each, so a template with
    // the wrong flag fails even though its type name matches.
    const std::vector<Expected> expected = {
        {5000, "AdrenalineSyringe"},
        {5001, "BoneRemovalSyringe"},
        {5002, "FreezingSyringe"},
        {5003, "HealingSyringe"},
        {5004, "InvulnerabilitySyringe", true, false, false},
        {5005, "InvulnerabilitySyringe", false, true, false},
        {5006, "InvulnerabilitySyringe", false, false, true},
        {5007, "PoisonSyringe"},
        {5008, "RegenerationSyringe"},
        {5009, "SeparatingSyringe"},
        {5010, "VirusSyringe", false, false, false, VirusType::Acid},
        {5011, "VirusSyringe", false, false, false, VirusType::Zombie},
        {5012, "VirusSyringe", false, false, false, VirusType::Knockout},
        {5013, "GrapeFruitSpider"},
    };
    std::vector<std::vector<Rgba8>> pictures;
    // No frame is run, so the syringes can share a spawn point and stay in the scene: the checks
    // see them as Instantiate left them.
    for (const Expected& e : expected) {
        const ItemData* data = ItemCatalogue::Find(e.id);
        ASSERT_NE(data, nullptr) << e.id;
        EXPECT_EQ(data->itemCategory, ItemCategory::Medicine) << data->name;
        GameObject* syringe = w.scene.Instantiate(data->name, {0, 2}, 0);
        ASSERT_NE(syringe, nullptr) << data->name;

        std::vector<SyringeEffect*> effects;
        syringe->GetComponentsInChildren(effects, true);
        // Exactly one effect in the whole tree. This has to be an ASSERT because `effects[0]` is
        // read below.
        ASSERT_EQ(effects.size(), 1u) << data->name;
        EXPECT_EQ(effects[0]->TypeName(), e.effect) << data->name;
        if (auto* shield = dynamic_cast<InvulnerabilitySyringe*>(effects[0])) {
            EXPECT_EQ(shield->isImmortality, e.immortal) << data->name;
            EXPECT_EQ(shield->isUnderwaterBreathing, e.waterBreathing) << data->name;
            EXPECT_EQ(shield->isFireproof, e.fireproof) << data->name;
        }

        GameObject* needle = nullptr;
        // Looks at direct children only. The object found here is the one that `enterPoint` and
        // `sharp` must both refer to.
        for (Transform* child : syringe->transform().children())
            if (child->gameObject().name == kSyringeNeedleName) needle = &child->gameObject();
        ASSERT_NE(needle, nullptr) << data->name;
        if (auto* virus = dynamic_cast<VirusSyringe*>(effects[0])) {
            EXPECT_EQ(virus->virusType, e.virus) << data->name;
            EXPECT_EQ(virus->enterPoint.Get(), needle) << data->name;
        }
        const auto* sharp = syringe->GetComponent<SharpBehaviour>();
        ASSERT_NE(sharp, nullptr) << data->name;
        EXPECT_EQ(sharp->sharpType, SharpType::Syringe) << data->name;
        EXPECT_EQ(sharp->sharp.Get(), needle) << data->name;
        EXPECT_TRUE(sharp->stabSound.IsValid()) << data->name;

        // The needle point is the picture's last opaque pixel along +x on the needle's row.
        const Image& picture = CachedPicture(ItemPictureKey(data->name), nullptr).image;
        // From units around the picture's centre to pixels from its corner. In a 64 x 16 picture a
        // needle at (30, 0.5) pixels gives (62, 8.5), so column 62, row 8: pixel 61 must be
        // opaque, 62 and 63 clear.
        const Vec2 tip = needle->transform().localPosition() * static_cast<float>(kPixelsPerUnit) +
                         Vec2{picture.width * 0.5f, picture.height * 0.5f};
        const int row = static_cast<int>(tip.y), column = static_cast<int>(tip.x);
        EXPECT_GT(picture.Get(column - 1, row).a, 0) << data->name;
        // A tip right at the picture's edge gives `column == width`, and the loop then has nothing
        // to check.
        for (int x = column; x < picture.width; ++x)
            EXPECT_EQ(picture.Get(x, row).a, 0) << data->name << " at x " << x;
        // Each picture is compared with those of all earlier rows, which covers every pair once.
        for (const auto& other : pictures) EXPECT_NE(other, picture.pixels) << data->name;
        pictures.push_back(picture.pixels);
    }
}

}  // namespace
}  // namespace qb::test
