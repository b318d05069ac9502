// The syringes of the Medicine page; see medicine_catalogue.h. Each entry names its effect
// and how the effect is set up on the item; the body, grip, needle and sound are shared.
#include "content/items/medicine_catalogue.h"

#include <functional>
#include <string>

#include "content/art/color_tone.h"
#include "content/art/syringe_art.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "creatures/grape_fruit_spider.h"
#include "creatures/syringe_effects.h"
#include "creatures/virus_syringe.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/sharp_behaviour.h"

namespace qb {
namespace {

// Adds the item's effect; `needle` is the needle point, where a virus enters.
using AddEffect = std::function<void(GameObject& syringe, GameObject& needle)>;

// A fixed table drives everything here: each row becomes a StarterItem whose picture and build
// callbacks are run later, when a picture or an object is wanted. Building makes the shared body
// first, then the grip and the needle child, then lets the row's callback add its effect, and last
// sets up the piercing. The callbacks keep references into the table, so it has to outlive every
// item made from it.
struct Medicine {
    int id;
    // Also the source of the picture cache key, so it must be unique: a second row with the same
    // name would be built with the first one's picture.
    const char* name;
    const char* description;
    uint32_t liquid;
    SyringeMark mark;
    // Called once for each syringe built, after the body and the needle exist.
    AddEffect addEffect;
};

// For effects that need no settings: the component is added with its defaults and the needle is
// ignored.
template <class T>
AddEffect Plain() {
    return [](GameObject& syringe, GameObject&) { syringe.AddComponent<T>(); };
}

// One component serves three syringes, told apart by its flags. Each of those rows sets exactly
// one; water breathing, for example, passes false, true, false.
AddEffect Invulnerability(bool immortal, bool waterBreathing, bool fireproof) {
    return [=](GameObject& syringe, GameObject&) {
        auto& effect = syringe.AddComponent<InvulnerabilitySyringe>();
        effect.isImmortality = immortal;
        effect.isUnderwaterBreathing = waterBreathing;
        effect.isFireproof = fireproof;
    };
}

// The virus keeps a pointer to the needle object rather than a position, so the entry point
// follows the syringe as it moves. The needle is a child of the syringe.
AddEffect Virus(VirusType type) {
    return [=](GameObject& syringe, GameObject& needle) {
        auto& effect = syringe.AddComponent<VirusSyringe>();
        effect.virusType = type;
        effect.enterPoint = &needle;
    };
}

// The list is static because the build callbacks hold references to its elements. Returning a
// fresh vector, or changing this one after items were made, could leave them dangling.
const std::vector<Medicine>& Medicines() {
    static const std::vector<Medicine> list = {
        {5000,
         "Adrenaline Syringe",
         "Takes the edge off every blow for the rest of its life.",
         0xff7a1a,
         {"  ## ", " ##  ", "#### ", "  ## ", " ##  "},
         Plain<AdrenalineSyringe>()},
        {5001,
         "Bone Removal Syringe",
         "Dissolves every bone: the body goes limp and dies.",
         0xe9e1c4,
         {"#   #", " # # ", "  #  ", " # # ", "#   #"},
         Plain<BoneRemovalSyringe>()},
        {5002,
         "Freezing Syringe",
         "Stiffens the whole body where it stands.",
         0x9be7ff,
         {"# # #", " ### ", "#####", " ### ", "# # #"},
         Plain<FreezingSyringe>()},
        {5003,
         "Healing Syringe",
         "Closes wounds, mends joints and wakes the dead.",
         0xe8334a,
         {"  #  ", "  #  ", "#####", "  #  ", "  #  "},
         Plain<HealingSyringe>()},
        {5004,
         "Immortality Syringe",
         "Nothing can kill it any more.",
         0xffd83a,
         {"  #  ", " ### ", "#####", " ### ", " # # "},
         Invulnerability(true, false, false)},
        {5005,
         "Water Breathing Syringe",
         "Breathes under water as on land.",
         0x2c6fe8,
         {" ##  ", "#  # ", " ## #", "   # ", "  ## "},
         Invulnerability(false, true, false)},
        {5006,
         "Fireproof Syringe",
         "Flames no longer catch on it.",
         0x5f6673,
         {"  #  ", " ##  ", " ### ", "#####", " ### "},
         Invulnerability(false, false, true)},
        {5007,
         "Poison Syringe",
         "A deadly dose for anything that lives.",
         0x6a2bbf,
         {" ### ", "# # #", "#####", " ### ", " # # "},
         Plain<PoisonSyringe>()},
        {5008,
         "Regeneration Syringe",
         "Grows the skin back pixel by pixel, then heals.",
         0xff7ac0,
         {" ### ", "#    ", "# ###", "#   #", " ### "},
         Plain<RegenerationSyringe>()},
        {5009,
         "Separating Syringe",
         "The part it goes into comes off.",
         0x1fc7b0,
         {"#   #", "## ##", "  #  ", "## ##", "#   #"},
         Plain<SeparatingSyringe>()},
        {5010,
         "Acid Virus Syringe",
         "An acid wound that grows from the needle and spreads.",
         0x9cff2e,
         {"  #  ", " ### ", "#####", "#####", " ### "},
         Virus(VirusType::Acid)},
        {5011,
         "Zombie Virus Syringe",
         "Turns a living creature into a zombie.",
         0x4f7a2c,
         {"#####", "   # ", "  #  ", " #   ", "#####"},
         Virus(VirusType::Zombie)},
        {5012,
         "Knockout Virus Syringe",
         "Knocks the whole creature out for a while.",
         0x3a3fa8,
         {"#   #", " # # ", "     ", " ### ", "#   #"},
         Virus(VirusType::Knockout)},
        {5013,
         "Spider Virus Syringe",
         "Into a grape's body: it hops, bursts and crawls off as a spider.",
         0xc01f5a,
         {"#   #", " ### ", "# # #", " ### ", "#   #"},
         Plain<GrapeFruitSpider>()},
    };
    return list;
}

SyringeStyle StyleOf(const Medicine& medicine) {
    SyringeStyle style;
    // Set before the mark colour, which is blended from it: 55% of the way to near-black, so a
    // channel at 1 ends near 0.49.
    style.liquid = FromHex(medicine.liquid);
    style.mark = medicine.mark;
    // A dark mark on the paper, in the liquid's own hue.
    style.markColor = Lerp(style.liquid, Color{0.08f, 0.08f, 0.12f, 1}, 0.55f);
    return style;
}

// Called twice per build, once for the body itself and once for its mass in the slide friction, so
// a change of mass here reaches both.
ItemBody SyringeBody() {
    ItemBody body;
    body.mass = 0.2f;  // light enough to throw, heavy enough not to jitter in a hand
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.6f, 0.15f};
    body.sounds = {SoundMaterial::Plastic, ImpactStrength::Soft};
    return body;
}

GameObject& BuildSyringe(Scene& scene, const Medicine& medicine) {
    // The style is copied into the painter, which runs only if this name has no picture yet; later
    // copies of the syringe share the first one's image and sprite.
    const ItemPicture& picture = CachedPicture(
        ItemPictureKey(medicine.name), [style = StyleOf(medicine)] { return PaintSyringe(style); });
    GameObject& syringe = BuildPictureItem(scene, medicine.name, picture, SyringeBody());
    // Behind the origin, on the side away from the needle, which points along +x.
    AddGrip(syringe, {-0.15f, 0});
    GameObject& needle = scene.CreateObject(kSyringeNeedleName, &syringe.transform());
    needle.transform().SetLocalPosition(SyringeNeedleTip());
    // The needle must already be created and placed, because a virus effect stores its address.
    medicine.addEffect(syringe, needle);

    // The needle pierces like a small blade along the item's +x axis and injects once per
    // piercing; the barrel never pierces.
    auto& sharp = syringe.AddComponent<SharpBehaviour>();
    sharp.sharpType = SharpType::Syringe;
    // The syringe has a single collider, the hull BuildPictureItem added from the body, and it
    // doubles as the blade. The pointer is dereferenced unchecked, so this has to come after the
    // body is built.
    sharp.bladeCollider = Ref<Collider>(*syringe.GetComponent<Collider>());
    sharp.sharp = needle;
    sharp.sharpThreshold = 2;
    sharp.sharpScale = {0.08f, 0.08f};
    // The same turn the melee blades use when their point lies along the item's axis; those whose
    // points face up use 0.
    sharp.jointAngleAddition = -90;
    sharp.sharpLimits = {-0.12f, 0.2f};
    sharp.lockForce = 300;
    // Six times the syringe's own weight: 0.2 kg * 9.81 * 6 is about 11.8 N, so its weight alone
    // does not pull it out before the joint locks.
    sharp.slideFriction = SyringeBody().mass * 9.81f * 6;
    sharp.damage = {1, 3};
    sharp.damageRadius = {{1, 1}};
    // Chosen once per syringe built, so copies made one after another can get different
    // variations; with no clips under that name the sound is a default AudioClip.
    sharp.stabSound = NextVariation("syringe_inject");
    return syringe;
}

StarterItem MedicineItem(const Medicine& medicine) {
    StarterItem item;
    item.id = medicine.id;
    item.name = medicine.name;
    item.description = medicine.description;
    item.category = ItemCategory::Medicine;
    // Paints a new image on every call and does not go through the picture cache that BuildSyringe
    // uses.
    item.picture = [style = StyleOf(medicine)] { return PaintSyringe(style); };
    // Captures the table row by reference, which holds only because the row lives in the static
    // list; passing a temporary Medicine to this function would leave the callback dangling.
    item.build = [&medicine](Scene& scene) -> GameObject& { return BuildSyringe(scene, medicine); };
    return item;
}

}  // namespace

// Each call builds new StarterItem records, but their build callbacks all refer to the same table
// rows, so the returned vector can be dropped once its items are copied.
std::vector<StarterItem> MedicineCatalogue() {
    std::vector<StarterItem> items;
    for (const Medicine& medicine : Medicines()) items.push_back(MedicineItem(medicine));
    return items;
}

void RegisterMedicineCatalogue() {
    for (const StarterItem& item : MedicineCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
