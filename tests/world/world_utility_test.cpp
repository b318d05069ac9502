// Shared helpers whose small rules are easy to get wrong: version comparison, contact impulse,
// colour lookup, pictures from bytes and component copying.
#include <gtest/gtest.h>

#include <limits>

#include "platform/codecs/png_codec.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_mask.h"
#include "platform/render/sprite_renderer.h"
#include "world/action_manager.h"
#include "world/interactable.h"
#include "world/modular_object.h"
#include "world/physical_behaviour.h"
#include "world/text_case.h"
#include "world/utility.h"
#include "world/world_links.h"
#include "world/world_services.h"

namespace qb {
namespace {

// Calls the shared helpers directly with small inputs whose results can be worked out by hand. The
// first tests need no scene; the later ones build a bare Scene and add just the components a
// helper touches. Where a helper reaches into another subsystem, a LateBoundOverride on WorldLinks
// supplies the answer or counts the calls. The last test checks that CreateWorldServices yields a
// working set of services.
TEST(VersionTest, ComparesPartByPartWithMissingPartsAsZero) {
    struct Case {
        const char* saved;
        const char* target;
        bool greaterOrEqual;
    };
    // Parts compare as numbers, so 1.10 beats 1.9 because 10 > 9, where text order would say the
    // opposite. Unreadable parts count as 0, which makes "abc" equal to "0" and "1.x" equal to
    // "1.0".
    const Case cases[] = {
        {"1.10", "1.9", true},  {"1.9", "1.10", false},   {"1.0", "1", true},
        {"1", "1.0", true},     {"0.2.2", "0.2.2", true}, {"0.2.1", "0.2.2", false},
        {"0.3", "0.2.9", true}, {"abc", "0", true},       {"1.x", "1.0", true},
        {"", "0.0.1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utility::IsVersionGreaterOrEqual(c.saved, c.target), c.greaterOrEqual)
            << c.saved << " >= " << c.target;
    // The unreadable middle part becomes 0 instead of being dropped, so 7 stays in third place.
    EXPECT_EQ(Utility::ParseVersion("2.x.7"), (std::vector<int>{2, 0, 7}));
}

TEST(ImpulseTest, LargestNormalImpulseSkippingNaN) {
    std::vector<ContactPoint> points(3);
    points[0].normalImpulse = 3;
    // Every ordered comparison with NaN is false, so a careless maximum can get stuck on it. The
    // largest value comes after the NaN to prove that the scan goes on.
    points[1].normalImpulse = std::numeric_limits<float>::quiet_NaN();
    points[2].normalImpulse = 7;
    EXPECT_FLOAT_EQ(Utility::Impulse(points), 7);
    points[2].normalImpulse = -2;
    EXPECT_FLOAT_EQ(Utility::Impulse(points), 3);
    // No contacts means an impulse of 0.
    EXPECT_FLOAT_EQ(Utility::Impulse(std::span<const ContactPoint>{}), 0);
}

TEST(ColorIndexTest, FindsTheFirstNearlyEqualColour) {
    std::vector<Color> palette{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    // Green is at both 1 and 2, and the lower index wins. Alpha takes part in the match: a
    // difference of 0.01 is already too much and gives -1.
    EXPECT_EQ(Utility::GetColorIndex(palette, {0, 1, 0, 1}), 1);
    EXPECT_EQ(Utility::GetColorIndex(palette, {0, 1, 0, 0.99f}), -1);
}

TEST(PictureTest, TextureTakesThePictureSizeAndBadBytesGiveNothing) {
    // Width and height differ, so swapping them would show.
    std::vector<uint8_t> png = EncodePng(Image(3, 5, Rgba8{1, 2, 3, 255}));
    TexturePtr texture = Utility::CreateTextureFromBytes(png, 1024);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 5);
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    SpritePtr sprite = Utility::CreateSpriteFromTexture(texture, 32, false);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 32);
    EXPECT_EQ(sprite->pivot(), (Vec2{0.5f, 0.5f}));

    // Four bytes are shorter than the eight-byte PNG signature, so this can never decode; the
    // result is null, as it is for empty input.
    std::vector<uint8_t> junk{1, 2, 3, 4};
    EXPECT_EQ(Utility::CreateTextureFromBytes(junk, 1024), nullptr);
    EXPECT_EQ(Utility::CreateTextureFromBytes({}, 1024), nullptr);
}

TEST(ComponentCopyTest, CopyCarriesTheSettingsToAnotherObject) {
    Scene scene;
    auto& original = scene.CreateObject("Gun").AddComponent<Interactable>();
    original.canBeToggle = true;
    original.toggleCooldown = 0.3f;
    GameObject& other = scene.CreateObject("Copy");
    Interactable& copy = Utility::CopyComponent(original, other);
    EXPECT_EQ(&copy.gameObject(), &other);
    EXPECT_TRUE(copy.canBeToggle);
    EXPECT_FLOAT_EQ(copy.toggleCooldown, 0.3f);
    // Only the settings carry over. The copy must keep its own handle and its own game object,
    // otherwise references to the two components could not be told apart.
    EXPECT_NE(copy.handle(), original.handle());
}

TEST(TextCaseTest, LowerCasesTheScriptsOfPlayerNamesAndKeepsEverythingElse) {
    struct Case {
        const char* text;
        const char* lower;
    };
    // The distance between upper and lower case varies: 0x20 for most Cyrillic capitals, 0x50 for
    // Ё, 1 for Ł. The sign × sits among the Latin capitals, and adding 0x20 would turn it into ÷,
    // so it has to be left out. The byte FF never occurs in valid UTF-8 and passes through
    // unchanged.
    const Case cases[] = {
        {"Wooden CRATE 2", "wooden crate 2"},
        {"ÄPFEL Über", "äpfel über"},
        {"ŁÓDŹ", "łódź"},
        {"ΔΙΑΣΤΗΜΑ", "διαστημα"},
        {"АРБУЗ Ёж", "арбуз ёж"},
        {"西瓜 Melon", "西瓜 melon"},
        {"×÷", "×÷"},
        {"bad \xff byte", "bad \xff byte"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToLowerText(c.text), c.lower) << c.text;
    // C3 opens a two-byte sequence, but the text ends there. The A is still lowered, and the lone
    // byte is kept without reading past the end.
    EXPECT_EQ(ToLowerText(std::string("A\xC3", 2)), std::string("a\xC3", 2))
        << "a cut-off sequence";
}

// LivingBehaviour and ClothBehaviour belong to later subsystems: stand-in components take
// their place through the handle.
template <class T>
void PointAt(Ref<T>& ref, const Object& target) {
    // Assigns only the handle through the base class, which avoids the type check of Ref<T>. The
    // target is not really a T, so a test using this must not lead to T's own members being read.
    static_cast<RefBase&>(ref) = RefBase(target.handle());
}

TEST(ClothingHelpersTest, CreateClothCopiesScaleLeavesTheItemAndDropsTheDragJoint) {
    Scene scene;
    GameObject& shoe = scene.CreateObject("Shoe");
    // The negative x scale marks a mirrored shoe; the copy must keep the sign as well as the size.
    shoe.transform().SetLocalScale({-1.5f, 1.5f, 1});
    auto& module = shoe.AddComponent<ModularObject>();
    auto& physical = shoe.AddComponent<PhysicalBehaviour>();
    physical.modularObject = &module;
    physical.itemID = 9001;
    GameObject& wearer = scene.CreateObject("Leg");
    auto& leg = wearer.AddComponent<PhysicalBehaviour>();

    int worn = 0, jointsRemoved = 0;
    // Counts only calls that name the leg as wearer, and returns true to report that the piece was
    // put on.
    LateBoundOverride wear(WorldLinks::wearCloth, [&](GameObject&, PhysicalBehaviour& on, bool) {
        worn += &on == &leg;
        return true;
    });
    // Reports the original shoe as the object being dragged, which is the case where the copy's
    // drag joint has to go. The counter below ignores a call made on the shoe itself.
    LateBoundOverride dragged(WorldLinks::draggedObject, [&] { return &physical; });
    LateBoundOverride removeJoint(WorldLinks::removeDragJoint,
                                  [&](GameObject& copy) { jointsRemoved += &copy != &shoe; });
    GameObject* copy = Utility::CreateCloth(shoe, {4, 1}, &leg, false, true);

    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), (Vec2{4, 1}));
    EXPECT_EQ(copy->transform().localScale().x, -1.5f);
    auto* copied = copy->GetComponent<PhysicalBehaviour>();
    // The worn copy is cut loose from the item it came from: no modular object and an id of -1,
    // while the shoe keeps 9001.
    EXPECT_TRUE(copied->modularObject.IsNull());
    EXPECT_EQ(copied->itemID, -1);
    EXPECT_EQ(physical.itemID, 9001) << "the original keeps its id";
    EXPECT_EQ(worn, 1);
    EXPECT_EQ(jointsRemoved, 1);
}

TEST(ClothingHelpersTest, WoundDecalGoesOnEveryWornPieceAboveItsPicture) {
    Templates::Register("test/wound", [](Scene& s) -> GameObject& {
        GameObject& decal = s.CreateObject("Wound");
        decal.AddComponent<SpriteRenderer>();
        return decal;
    });
    Scene scene;
    GameObject& registry = scene.CreateObject("Registry");
    registry.AddComponent<ActionManager>();
    GameObject& arm = scene.CreateObject("Arm");
    auto& part = arm.AddComponent<PhysicalBehaviour>();
    auto& livingStandIn = arm.AddComponent<Interactable>();  // stands in for LivingBehaviour
    GameObject& sleeve = scene.CreateObject("Sleeve", &arm.transform());
    // The decal has to land one above this, at 21, to be drawn over the sleeve. The mask on the
    // same object is what later limits the decal to the sleeve's shape.
    sleeve.AddComponent<SpriteRenderer>().sortingOrder = 20;
    sleeve.AddComponent<SpriteMask>();
    auto& clothStandIn = sleeve.AddComponent<Interactable>();  // stands in for ClothBehaviour
    PointAt(part.living, livingStandIn);
    part.wearedClothes.emplace_back();
    PointAt(part.wearedClothes.back(), clothStandIn);

    LateBoundOverride decalOf(WorldLinks::woundDecalOf,
                              [](Component&) { return std::string("test/wound"); });
    Utility::SetDecalOnClothes(part, {0.5f, 0.5f});

    ASSERT_EQ(ActionManager::Instance->createdDebris.size(), 1u);
    GameObject* decal = ActionManager::Instance->createdDebris[0].Get();
    // As a child of the sleeve, not of the arm, the decal follows the garment.
    EXPECT_EQ(decal->transform().parent(), &sleeve.transform());
    auto* look = decal->GetComponent<SpriteRenderer>();
    EXPECT_EQ(look->sortingOrder, 21);
    EXPECT_EQ(look->maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(ActionManager::Instance->allObjects.empty()) << "decals never use up an undo";
}

TEST(WorldServicesTest, OneObjectCarriesEveryServiceAndTheClockRuns) {
    Scene scene;
    // The mod folder does not exist, and the services must come up all the same.
    GameObject& services = CreateWorldServices(scene, {.modFolder = "no-such-folder"});
    EXPECT_NE(services.GetComponent<ActionManager>(), nullptr);
    EXPECT_EQ(ActionManager::Instance, services.GetComponent<ActionManager>());
    // The clock sets its running scale on the first frame, so the check for 1 comes after it.
    scene.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(scene.time().timeScale, 1);
}

}  // namespace
}  // namespace qb
