/*
 * Kicks the creature's main part upward and, 1.4 s of game time after being enabled, replaces it
 * with the spider form. OnEnable starts Burst only if OnMainPart agrees, and Burst looks the part
 * up again after its waits, as it may be gone by then.
 */
#include "creatures/grape_fruit_spider.h"

#include <string>

#include "creatures/destruction_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/physics/rigidbody.h"

namespace qb {

SyringeEffect& GrapeFruitSpider::InjectInto(GameObject& part) const {
    return AddInjected<GrapeFruitSpider>(part, [](GrapeFruitSpider&) {});
}

bool GrapeFruitSpider::OnMainPart() const {
    LivingPart* part = Part();
    HumanoidBehaviour* humanoid = part ? HumanoidBehaviour::Of(gameObject()) : nullptr;
    return humanoid && humanoid->mainLivingPart.Get() == part;
}

void GrapeFruitSpider::OnEnable() {
    if (OnMainPart()) StartSequence(Burst());
}

Sequence GrapeFruitSpider::Burst() {
    co_await WaitSeconds{kHopDelay};
    // Scaling by mass gives the same change of speed whatever the part weighs: a mass of 2 gets an
    // impulse of 40.
    if (auto* body = gameObject().GetComponent<Rigidbody>())
        body->AddImpulse(transform().up() * (kHopStrength * body->mass()));
    co_await WaitSeconds{kBurstDelay};
    LivingPart* part = Part();
    if (!part) co_return;
    // Read before the burst: a broken part may be gone or switched off right after.
    const std::string variant = part->spiderVariant;
    const Vec2 position = transform().position();
    const float rotation = transform().rotation();
    // An empty variant spawns nothing, yet the part still bursts.
    if (!variant.empty()) scene().Instantiate(variant, position, rotation);
    if (auto* destruction = gameObject().GetComponent<DestructionBehaviour>())
        destruction->Destruct();
    else if (LivingBehaviour* living = part->living())
        living->Damage(living->health, false, true);
}

}  // namespace qb
