// GiftBehaviour: a gift box. When created it picks one of its looks at random (box, lid and
// lid-particle pictures of the same index). Its activation opens it, once only: the lid comes
// off with both effects, a random gift pops out upwards and away from the box's front,
// spinning, and is registered in the world like a spawned item.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

class GiftBehaviour : public Component {
    QB_COMPONENT(GiftBehaviour)
  public:
    static constexpr float kGiftSpin = 300;  // degrees per second

    GiftBehaviour() = default;

    // --- Template settings (not saved) ---
    std::vector<SpritePtr> randomSprites;     // box looks
    std::vector<SpritePtr> randomLidSprites;  // lid looks, same order
    Ref<SpriteRenderer> spriteRenderer;
    Ref<ParticleSystem> lidParticle;
    Ref<ParticleSystem> openParticle;
    Ref<GameObject> lid;
    Ref<Collider> lidCollider;
    Ref<Collider> _collider;
    std::vector<std::string> gifts;  // templates, one chosen at random
    float giftSideForce = 25;
    float giftUpForce = 25;

    // --- Saved state ---
    bool isActivated = false;

    void Awake() override;
    // The box's activation (bound to its Interactable in the template). Returns the gift.
    GameObject* Interact();
    void InteractEvent() { Interact(); }
};

}  // namespace qb
