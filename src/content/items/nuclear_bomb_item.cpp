// The nuclear bomb of the Pyrotechnic page. Armed by one activation, it goes off 2.5 s later:
// a huge fireball, the camera shaking for 15 s, and a shockwave ring that sweeps outwards over
// the whole map and throws everything it passes.
// Tuning, in our units: the ring is 1 unit across and grows by 50 a second, so its edge moves at
// 25 units/s and reaches 250 units (far past any map) in 10 s, fading from the halfway size
// on. Its push is a force of 2500 × the body's mass for one 0.02 s step, 50 units/s for every
// collider it meets: a screen of props and creatures is cleared.
#include "content/art/nuclear_bomb_art.h"
#include "content/items/blast_effects.h"
#include "content/items/explosive_effects.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "content/items/item_sounds.h"
#include "content/items/special_explosive_catalogue.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "weapons/nuclear_bomb_behaviour.h"
#include "world/interactable.h"

namespace qb {
namespace {

constexpr int kNuclearBombId = 7013;

GameObject& BuildNuclearBomb(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 40;
    body.shape = ItemShape::Hull();
    body.surface = {0.9f, 0.05f, 0.05f};
    body.sounds = {SoundMaterial::Metal, ImpactStrength::Hard};
    GameObject& item = BuildPictureItem(scene, "Nuclear Bomb", picture, body);
    auto& bomb = item.AddComponent<NuclearBombBehaviour>();
    bomb.throwForce = 2500;
    bomb.timeToExplosion = 2.5f;
    bomb.shockwaveSpeed = 50;
    bomb.shockwaveRadius = 500;
    bomb.shockwavePrefab = kNuclearShockwave;
    bomb.particle = kNuclearFireball;
    bomb.decal = kScorchTemplate;
    bomb.decalRadius = 3;
    bomb.explosionSound = NextVariation("explosion_nuclear");
    if (auto* own = item.GetComponent<Collider>()) bomb.colliders.emplace_back(own);
    item.AddComponent<Interactable>().onInteract.AddListener(bomb, &NuclearBombBehaviour::Interact);
    return item;
}

}  // namespace

StarterItem NuclearBombItem() {
    StarterItem item;
    item.id = kNuclearBombId;
    item.name = "Nuclear Bomb";
    item.description = "Clears the screen. And the next one. Arm it and watch from afar.";
    item.category = ItemCategory::Pyrotechnic;
    item.picture = [] { return PaintNuclearBomb(kNuclearBombId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildNuclearBomb(scene, CachedPicture(ItemPictureKey("Nuclear Bomb"), picture));
    };
    return item;
}

}  // namespace qb
