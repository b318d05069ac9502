// Loose bricks: a neat pile of six bricks that does not stay neat. The pile's root carries a
// DebrisPackBehaviour: on the first frame every brick is let go to the top level and given a
// small shove in a random direction, and the pack removes itself. The bricks are then ordinary
// bricks (catalogue id of the Brick), registered as debris so undo and clearing take them.
#include "content/art/brick_art.h"
#include "content/art/brick_pile_art.h"
#include "content/items/item_body.h"
#include "content/items/starter_items.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "world/debris_pack_behaviour.h"
#include "world/massive_sound_fix.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

constexpr int kLooseBricksId = 1037;
constexpr int kBrickId = 1006;  // the Brick prop each brick becomes
constexpr const char* kLooseBricksName = "Loose Bricks";

GameObject& BuildLooseBricks(Scene& scene) {
    ItemBody body;
    body.mass = 2.5f;
    body.shape = ItemShape::Box({0.75f, 0.375f});
    body.surface = {1, 0.8f, 0.02f};
    body.sounds = {SoundMaterial::Stone, ImpactStrength::Hard};
    body.floatage = 0.5f;
    GameObject& pile = scene.CreateObject(kLooseBricksName);
    auto& pack = pile.AddComponent<DebrisPackBehaviour>();
    // A shove of a metre or so per second: the pile slumps rather than explodes.
    pack.throwForce = 150;
    uint32_t seed = kLooseBricksId;
    for (Vec2 at : BrickPileLayout()) {
        const ItemPicture& picture = CachedPicture("loose bricks/brick " + std::to_string(seed),
                                                   [=] { return PaintBrick(seed); });
        ++seed;
        GameObject& brick = scene.CreateObject("Brick", &pile.transform());
        brick.transform().SetLocalPosition(at);
        AddItemSprite(brick, picture);
        PhysicalBehaviour& physical = AddItemBody(brick, body, picture);
        physical.itemID = kBrickId;
        physical.isDebris = true;
        // Six bricks landing together would play six sounds at once.
        physical.massiveSoundFix = &brick.AddComponent<MassiveSoundFix>();
        pack.debris.emplace_back(brick.GetComponent<Rigidbody>());
    }
    return pile;
}

}  // namespace

StarterItem LooseBricksItem() {
    StarterItem item;
    item.id = kLooseBricksId;
    item.name = kLooseBricksName;
    item.description = "A neat pile of six bricks. It won't stay neat for long.";
    item.picture = [] { return PaintBrickPile(kLooseBricksId); };
    item.build = BuildLooseBricks;
    return item;
}

}  // namespace qb
