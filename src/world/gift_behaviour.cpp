/*
 * Picks the box's look on creation and, at the first activation, opens it and throws out a gift.
 * Awake uses one index for box, lid and lid particle so they match. Interact changes the box
 * before it tries to spawn, so the box stays open even when no gift results, and isActivated turns
 * later calls away.
 */
#include "world/gift_behaviour.h"

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "world/action_manager.h"

namespace qb {

void GiftBehaviour::Awake() {
    if (randomSprites.empty()) return;
    size_t look =
        static_cast<size_t>(scene().random().Range(0, static_cast<int>(randomSprites.size())));
    if (SpriteRenderer* box = spriteRenderer.Get()) box->sprite = randomSprites[look];
    // The lid list may be shorter than the box list: with 4 boxes and 3 lids, look 3 keeps the
    // template's lid and particle pictures.
    if (look < randomLidSprites.size()) {
        if (GameObject* lidObject = lid.Get())
            if (auto* lidRenderer = lidObject->GetComponent<SpriteRenderer>())
                lidRenderer->sprite = randomLidSprites[look];
        if (ParticleSystem* particle = lidParticle.Get()) particle->sprite = randomLidSprites[look];
    }
}

GameObject* GiftBehaviour::Interact() {
    if (isActivated) return nullptr;
    isActivated = true;
    if (GameObject* lidObject = lid.Get()) lidObject->SetActive(false);
    if (ParticleSystem* particle = lidParticle.Get()) particle->Play();
    if (ParticleSystem* particle = openParticle.Get()) particle->Play();
    if (Collider* collider = lidCollider.Get()) collider->SetEnabled(false);
    if (gifts.empty()) return nullptr;

    const std::string& chosen =
        gifts[static_cast<size_t>(scene().random().Range(0, static_cast<int>(gifts.size())))];
    GameObject* gift = scene().Instantiate(chosen, transform().position(), 0);
    if (!gift) return nullptr;
    // The gift appears at the box's own position, so its colliders, children's included, must
    // ignore the box's or the overlap would push the two apart.
    if (Collider* box = _collider.Get()) {
        std::vector<Collider*> giftColliders;
        gift->GetComponentsInChildren(giftColliders, true);
        auto& physics = scene().System<PhysicsWorld>();
        for (Collider* giftCollider : giftColliders) physics.IgnoreCollision(*box, *giftCollider);
    }
    if (auto* body = gift->GetComponent<Rigidbody>()) {
        float mass = body->mass();
        // An impulse is divided by mass, so scaling by mass gives light and heavy gifts the same
        // speed: 25 * 2 / 2 = 25.
        body->AddForce(Vec2{0, 1} * (giftUpForce * mass), ForceMode::Impulse);
        body->AddForce(-transform().right() * (giftSideForce * mass), ForceMode::Impulse);
        body->SetAngularVelocity(kGiftSpin);
    }
    ActionManager::AddObject(*gift);
    return gift;
}

}  // namespace qb
