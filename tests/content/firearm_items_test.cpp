// The Firearm page with its real templates: every gun and clip-on part spawns on the right page
// with what it needs to work, each gun's muzzle, grip and mounts sit on its picture, and every
// part fitted to every gun sits on it with its clamp against the gun's body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/art_units.h"
#include "content/items/firearm_catalogue.h"
#include "content/items/item_picture.h"
#include "items_world.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/gun_effects.h"
#include "weapons/laset_sight_behaviour.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "weapons/weapon_behaviour.h"
#include "world/interactable.h"
#include "world/item_catalogue.h"
#include "world/thing.h"

namespace qb::test {
namespace {

struct FirearmWorld : ItemsWorld {
    FirearmWorld() {
        RegisterGunEffectTemplates();
        RegisterFirearmCatalogue();
    }
    GameObject& Spawn(const std::string& name, Vec2 at) {
        GameObject* object = scene.Instantiate(name, at);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
};

// True when a drawn pixel of the item's picture lies within one pixel of `local` (world units
// from the item's origin, unrotated and unscaled).
bool OnPicture(const std::string& item, Vec2 local) {
    const Image& image = CachedPicture(ItemPictureKey(item), nullptr).image;
    const float ppu = static_cast<float>(kPixelsPerUnit);
    const int cx = static_cast<int>(std::floor(local.x * ppu + image.width * 0.5f));
    const int cy = static_cast<int>(std::floor(local.y * ppu + image.height * 0.5f));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = cx + dx, y = cy + dy;
            if (x >= 0 && y >= 0 && x < image.width && y < image.height && image.Get(x, y).a > 64)
                return true;
        }
    return false;
}

Vec2 LocalOf(const GameObject& object) {
    return object.transform().localPosition();
}

bool IsGun(const StarterItem& item) {
    return item.id <= 3005;
}

TEST(FirearmItems, EveryItemSpawnsOnTheFirearmPageReadyToWork) {
    FirearmWorld w;
    for (const StarterItem& item : FirearmCatalogue()) {
        SCOPED_TRACE(item.name);
        const ItemData* data = ItemCatalogue::Find(item.id);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->itemCategory, ItemCategory::Firearm);
        GameObject& object = w.Spawn(item.name, {0, 2});
        EXPECT_NE(object.GetComponent<PhysicalBehaviour>(), nullptr);
        EXPECT_NE(object.GetComponent<Collider>(), nullptr);
        EXPECT_NE(object.GetComponent<SpriteRenderer>(), nullptr);
        auto* trigger = object.GetComponent<Interactable>();
        if (!IsGun(item)) {
            auto* attachment = object.GetComponent<WeaponAttachmentBehaviour>();
            ASSERT_NE(attachment, nullptr);
            EXPECT_FALSE(attachment->attachmentName.empty());
            // The sight and the light have a switch; a box of rounds has nothing to press.
            EXPECT_EQ(trigger != nullptr, attachment->attachmentType != AttachmentType::Ammo);
            continue;
        }
        ASSERT_NE(trigger, nullptr);
        EXPECT_GT(trigger->onInteract.listenerCount(), 0u);
        auto* gun = object.GetComponent<WeaponBehaviour>();
        ASSERT_NE(gun, nullptr);
        ASSERT_NE(gun->barrel.Get(), nullptr);
        EXPECT_TRUE(OnPicture(item.name, LocalOf(*gun->barrel.Get()))) << "muzzle off the picture";
        EXPECT_GT(LocalOf(*gun->barrel.Get()).x, 0) << "guns face right";
        EXPECT_NE(gun->shootParticle.Get(), nullptr);
        EXPECT_NE(gun->sleeveParticle.Get(), nullptr);
        EXPECT_FALSE(gun->audioClips.empty());
        EXPECT_TRUE(gun->reloadSound.IsValid());
        EXPECT_FALSE(gun->radius.empty());
        EXPECT_GT(gun->bulletsCount, 0);
        auto* grip = object.GetComponent<Thing>();
        ASSERT_NE(grip, nullptr);
        ASSERT_NE(grip->grabPos.Get(), nullptr);
        EXPECT_TRUE(OnPicture(item.name, LocalOf(*grip->grabPos.Get()))) << "grip off the picture";
        // Held fire repeats on the automatic guns only.
        const bool automatic = item.name == "Assault Rifle" || item.name == "Submachine Gun";
        EXPECT_EQ(trigger->canBeToggle, automatic);
    }
}

TEST(FirearmItems, ShotgunSpreadsAndSniperReachesFurthestThroughTheMost) {
    FirearmWorld w;
    auto* shotgun = w.Spawn("Pump Shotgun", {0, 2}).GetComponent<WeaponBehaviour>();
    auto* pistol = w.Spawn("Pistol", {3, 2}).GetComponent<WeaponBehaviour>();
    auto* sniper = w.Spawn("Sniper Rifle", {6, 2}).GetComponent<WeaponBehaviour>();
    ASSERT_TRUE(shotgun && pistol && sniper);
    EXPECT_GT(shotgun->bulletsCount, 1);
    EXPECT_GT(shotgun->maxSpreadAngle, 0);
    EXPECT_GT(sniper->distance, pistol->distance);
    EXPECT_GT(sniper->lumbagoForce, pistol->lumbagoForce);
    EXPECT_GE(sniper->lumbagoChance, pistol->lumbagoChance);
}

// Every clip-on part fits every gun (each gun offers a mount for each part's id), and fitted it
// sits with its clamp on the gun's body, its picture over the gun's.
TEST(FirearmItems, EveryPartFitsEveryGunWithItsClampOnTheGun) {
    FirearmWorld w;
    const std::vector<StarterItem> items = FirearmCatalogue();
    float x = 0;
    for (const StarterItem& gunItem : items) {
        if (!IsGun(gunItem)) continue;
        for (const StarterItem& partItem : items) {
            if (IsGun(partItem)) continue;
            SCOPED_TRACE(gunItem.name + " + " + partItem.name);
            x += 4;
            auto* gun = w.Spawn(gunItem.name, {x, 3}).GetComponent<WeaponBehaviour>();
            auto* part = w.Spawn(partItem.name, {x, 5}).GetComponent<WeaponAttachmentBehaviour>();
            ASSERT_TRUE(gun && part);
            gun->SetAttachment(*part);
            ASSERT_TRUE(part->isAttached);
            ASSERT_EQ(part->AttachedWeapon(), gun);
            if (part->attachmentType == AttachmentType::Ammo) {
                EXPECT_EQ(gun->ammoType, part->ammoType);
            }
            if (auto* laser = part->gameObject().GetComponent<LasetSightBehaviour>()) {
                EXPECT_TRUE(laser->laser->activeSelf()) << "the beam comes on when fitted";
            }
            // The clamp: the middle of the part's face that meets the gun.
            const Vec2 partLocal = LocalOf(part->gameObject());
            const auto* partSprite = part->gameObject().GetComponent<SpriteRenderer>();
            const auto* gunSprite = gun->gameObject().GetComponent<SpriteRenderer>();
            ASSERT_TRUE(partSprite && gunSprite);
            EXPECT_GT(partSprite->sortingOrder, gunSprite->sortingOrder);
            const Image& partImage = CachedPicture(ItemPictureKey(partItem.name), nullptr).image;
            const float halfHeight = static_cast<float>(partImage.height - 2 * kOutlineMargin) *
                                     0.5f / static_cast<float>(kPixelsPerUnit);
            const float side = part->attachmentType == AttachmentType::Sight ? -1.0f : 1.0f;
            const Vec2 clamp = partLocal + Vec2{0, side * halfHeight};
            EXPECT_TRUE(OnPicture(gunItem.name, clamp)) << "clamp at " << clamp.x << "," << clamp.y;
        }
    }
}

// A loose gun lying on the ground kicks back visibly when it fires and at most tilts: it comes
// to rest the right way up, never flipped over by the turn of its recoil.
TEST(FirearmItems, ALooseGunKicksBackAndStaysTheRightWayUp) {
    for (const StarterItem& item : FirearmCatalogue()) {
        if (!IsGun(item)) continue;
        SCOPED_TRACE(item.name);
        FirearmWorld w;
        GameObject& object = w.Spawn(item.name, {0, 0.4f});
        auto* gun = object.GetComponent<WeaponBehaviour>();
        ASSERT_TRUE(gun && gun->rb);
        w.Run(2);
        const float restingAngle = object.transform().rotation();
        gun->Shoot();
        w.Run(0.05f);
        EXPECT_GT(std::fabs(gun->rb->velocity().x), 0.5f) << "a visible kick";
        w.Run(3);
        EXPECT_LT(std::fabs(DeltaAngle(restingAngle, object.transform().rotation())), 45.0f);
    }
}

}  // namespace
}  // namespace qb::test
