// The starter catalogue as the inventory sees it: ids that are unique, in the props' range and
// in listing order; every item's template makes a complete physical object (sprite, body with
// mass, collider shapes, sounds, its own id); every small component of the world's per-object
// toolbox rides on at least one item; and every item behaves when dropped on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "items_world.h"
#include "platform/core/templates.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/interactable.h"
#include "world/item_catalogue.h"

namespace qb {
// Failure messages name the item instead of dumping its bytes.
void PrintTo(const StarterItem& item, std::ostream* os) {
    *os << item.name;
}
}  // namespace qb

namespace qb::test {
namespace {

std::string TestName(const testing::TestParamInfo<StarterItem>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

TEST(StarterCatalogueTest, IdsAreUniqueInThePropRangeAndListedInOrder) {
    const std::vector<StarterItem> items = StarterCatalogue();
    ASSERT_GE(items.size(), 20u);
    std::set<int> ids;
    std::set<std::string> names;
    int previous = 0;
    for (const StarterItem& item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(ids.insert(item.id).second) << "id given twice";
        EXPECT_TRUE(names.insert(item.name).second) << "name given twice";
        EXPECT_TRUE(ItemIdRangeOf(ItemCategory::Prop).Contains(item.id));
        EXPECT_EQ(item.category, ItemCategory::Prop);
        EXPECT_GT(item.id, previous);
        previous = item.id;
        ASSERT_FALSE(item.description.empty());
        EXPECT_NE(std::string(".!?").find(item.description.back()), std::string::npos)
            << "a sentence";
    }
}

TEST(StarterCatalogueTest, RegistersOneRecordWithIconAndPreviewPerItem) {
    RegisterStarterCatalogue();
    for (const StarterItem& item : StarterCatalogue()) {
        SCOPED_TRACE(item.name);
        const ItemData* record = ItemCatalogue::Find(item.id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->itemName, item.name);
        EXPECT_EQ(record->prefab, item.name);
        EXPECT_TRUE(Templates::Has(item.name));
        ASSERT_TRUE(record->itemIcon);
        EXPECT_EQ(record->itemIcon->texture()->width(), 64);
        ASSERT_TRUE(record->dragIcon);
    }
}

class StarterItemTest : public testing::TestWithParam<StarterItem> {};

TEST_P(StarterItemTest, TemplateMakesACompletePhysicalObjectCarryingItsId) {
    ItemsWorld world;
    const StarterItem& item = GetParam();
    GameObject* root = world.scene.Instantiate(item.name, {0, 3});
    ASSERT_NE(root, nullptr);
    // Taken before the first frame: some items let their parts go to the top level then.
    const std::vector<PhysicalBehaviour*> parts = PhysicalParts(*root);
    world.scene.Frame(kFrame);
    ASSERT_FALSE(parts.empty());
    for (PhysicalBehaviour* part : parts) {
        SCOPED_TRACE(part->gameObject().name);
        const auto* renderer = part->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_TRUE(renderer->sprite);
        const auto* body = part->gameObject().GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_GT(body->mass(), 0);
        std::vector<Collider*> colliders;
        part->gameObject().GetComponents(colliders);
        ASSERT_FALSE(colliders.empty());
        EXPECT_GT(colliders.front()->shapeCount(), 0) << "a shape physics accepted";
        EXPECT_FALSE(part->collisionAudioClips.empty());
        EXPECT_FALSE(part->hitSounds.empty());
    }
    if (PhysicalBehaviour* speaking = SpeakingPart(*root)) {
        EXPECT_EQ(speaking->itemID, item.id);
    } else {
        // A pack of loose pieces: every piece is a catalogue item of its own.
        for (PhysicalBehaviour* part : parts) EXPECT_NE(ItemCatalogue::Find(part->itemID), nullptr);
    }
}

// Dropped from a little height, an item lands and stays on the ground, near where it fell;
// the few lighter-than-air things rise or hover instead.
TEST_P(StarterItemTest, DroppedItLandsOrFloatsAsItShould) {
    ItemsWorld world;
    const StarterItem& item = GetParam();
    const Vec2 start{0, 2};
    GameObject* root = world.scene.Instantiate(item.name, start);
    ASSERT_NE(root, nullptr);
    const std::vector<PhysicalBehaviour*> parts = PhysicalParts(*root);
    ASSERT_FALSE(parts.empty());
    world.Run(5);
    for (PhysicalBehaviour* part : parts) {
        SCOPED_TRACE(part->gameObject().name);
        const Vec2 at = part->transform().position();
        ASSERT_TRUE(IsFinite(at));
        EXPECT_LT(std::fabs(at.x - start.x), 8) << "thrown far away";
        if (item.name == "Party Balloon") {
            EXPECT_GT(at.y, start.y + 1) << "a balloon rises";
        } else if (item.name == "Snow Cloud" || item.name == "String Lights") {
            EXPECT_NEAR(at.y, start.y, 0.05f) << "hangs where it was put";
        } else {
            EXPECT_GT(at.y, 0) << "fell through the ground";
            EXPECT_LT(at.y, start.y) << "did not land";
        }
    }
}

// The collider is fitted to the picture: its bounds are the bounds of the picture's opaque
// pixels, give or take the outline, except where an item leaves a thin part out on purpose.
TEST_P(StarterItemTest, ColliderFitsThePicture) {
    // The bucket's handle, the balloon's string, the slab's rebar, the melon's stalk and the
    // duck's beak and tail.
    const std::set<std::string> leavesPartsOut = {"Bucket", "Party Balloon", "Concrete Slab",
                                                  "Watermelon", "Rubber Duck"};
    ItemsWorld world;
    const StarterItem& item = GetParam();
    GameObject* root = world.scene.Instantiate(item.name, {0, 3});
    ASSERT_NE(root, nullptr);
    for (PhysicalBehaviour* part : PhysicalParts(*root)) {
        SCOPED_TRACE(part->gameObject().name);
        const SpriteRenderer* renderer = part->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite);
        const Sprite& sprite = *renderer->sprite;
        const Image& picture = sprite.texture()->image();
        const float ppu = sprite.pixelsPerUnit();
        const Vec2 origin =
            part->transform().position() -
            Vec2{picture.width * sprite.pivot().x, picture.height * sprite.pivot().y} / ppu;
        Bounds opaque;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.Get(x, y).a >= 64) {
                    opaque.Encapsulate(origin +
                                       Vec2{static_cast<float>(x), static_cast<float>(y)} / ppu);
                    opaque.Encapsulate(
                        origin + Vec2{static_cast<float>(x + 1), static_cast<float>(y + 1)} / ppu);
                }
        Bounds shapes;
        std::vector<Collider*> colliders;
        part->gameObject().GetComponents(colliders);
        for (Collider* collider : colliders) shapes.Encapsulate(collider->bounds());
        ASSERT_FALSE(shapes.empty);
        const float tolerance = 2.0f / ppu;
        for (int axis = 0; axis < 2; ++axis) {
            const float lowGap =
                (axis ? shapes.min().y - opaque.min().y : shapes.min().x - opaque.min().x);
            const float highGap =
                (axis ? opaque.max().y - shapes.max().y : opaque.max().x - shapes.max().x);
            EXPECT_GT(lowGap, -tolerance) << "collider sticks out, axis " << axis;
            EXPECT_GT(highGap, -tolerance) << "collider sticks out, axis " << axis;
            if (!leavesPartsOut.count(item.name)) {
                EXPECT_LT(lowGap, tolerance) << "collider falls short, axis " << axis;
                EXPECT_LT(highGap, tolerance) << "collider falls short, axis " << axis;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, StarterItemTest, testing::ValuesIn(StarterCatalogue()),
                         TestName);

// The per-object components of the world toolbox, each of which some item must carry.
TEST(StarterCatalogueTest, EverySmallWorldComponentRidesOnSomeItem) {
    ItemsWorld world;
    std::set<std::string> carried;
    for (const StarterItem& item : StarterCatalogue()) {
        GameObject* root = world.scene.Instantiate(item.name, {0, 3});
        ASSERT_NE(root, nullptr);
        std::vector<Component*> components;
        root->GetComponentsInChildren(components, true);
        for (Component* c : components) carried.insert(c->TypeName());
    }
    // The one-shot sound object exists only while its sound plays: opening a gift makes one.
    GameObject* gift = world.scene.Instantiate("Gift Box", {4, 1});
    world.scene.Frame(kFrame);
    gift->GetComponent<Interactable>()->Interact();
    std::vector<Component*> all;
    for (auto& object : world.scene.objects())
        for (auto& c : object->components()) all.push_back(c.get());
    for (Component* c : all) carried.insert(c->TypeName());

    for (const char* name :
         {"DebrisPackBehaviour", "FlashingObjectBehaviour", "GiftBehaviour",
          "SnowParticleBehaviour", "DeleteParentOnDestroy", "ParticleParentDestroy",
          "DynamicLayerGroup", "LightScaler", "LocalAudioSource", "LocalScaleFix", "ParticleZone",
          "RandomShaderColor", "RendererScreenSize", "SnowGlobeVariants", "StartRandomAction",
          "StringLightsColor",
          // and the ones of the physical object itself
          "Interactable", "ObjectMediator", "Thing", "MassiveSoundFix", "GroundCollisionParticle",
          "LumbagableObject"})
        EXPECT_TRUE(carried.count(name)) << name;
}

}  // namespace
}  // namespace qb::test
