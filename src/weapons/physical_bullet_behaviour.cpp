/*
 * Resolves a bullet's first contact in a single pass and then destroys the bullet. It first
 * settles a contact point and a backward direction, which aim the hit effects and the spray. It
 * then looks for a living creature behind the struck object: the wounds, juice and clothes marks
 * depend on the creature's wound state, while the loss of health does not. Random draws come from
 * the scene's shared generator, so their order affects what later draws return.
 */
#include "weapons/physical_bullet_behaviour.h"

#include <cmath>

#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {
// The rotation that points an effect's local up (the way effects spray) along `direction`.
float UpAlong(Vec2 direction) {
    // atan2 measures from the right axis, while effects spray along up, hence the 90 degrees taken
    // off: direction (1, 0) gives -90, and (0, 1) gives 0.
    return std::atan2(direction.y, direction.x) * kRadToDeg - 90.0f;
}
}  // namespace

void PhysicalBulletBehaviour::OnCollisionEnter(const Collision& collision) {
    if (hasHit) return;
    // Set before any effect, so that another contact arriving before the bullet is removed does no
    // second harm.
    hasHit = true;
    Scene& world = scene();
    Random& random = world.random();
    const Vec2 bulletAt = transform().position();
    const Vec2 p = collision.contacts.empty() ? bulletAt : collision.contacts.front().point;
    // Back the way the bullet came: where juice and splinters fly out of a hole.
    Vec2 back = (bulletAt - p).Normalized();
    if (auto* body = gameObject().GetComponent<Rigidbody>();
        body && body->velocity().LengthSquared() > 1e-6f)
        back = -body->velocity().Normalized();
    // A unit vector has squared length 1, so this catches only a missing direction, as when the
    // bullet is at rest exactly on the contact point; up is used then.
    if (back.LengthSquared() < 0.5f) back = {0, 1};

    if (!hitParticle.empty()) world.Instantiate(hitParticle, p, UpAlong(back));

    GameObject* other = collision.gameObject.Get();
    auto* physical = other ? other->GetComponent<PhysicalBehaviour>() : nullptr;
    LivingBehaviour* living = physical ? physical->living.Get() : nullptr;
    if (living) {
        // Drawn before the gore checks, so a hit that paints nothing still uses up this draw. With
        // an empty radius list the index is never used, as the test below requires an entry.
        const int r = random.Range(0, static_cast<int>(radius.size()));
        WoundBehaviour* wounds = living->woundBehaviour.Get();
        if (wounds && wounds->isGoreEnabled && !wounds->isBoneOpened && !radius.empty()) {
            wounds->CreateWound(p, radius[static_cast<size_t>(r)], WoundType::Wound, true, nullptr,
                                0.2f, 0.55f);
            wounds->CreateParticle({p.x, p.y, 0}, back, 0);
            Utility::SetDecalOnClothes(*physical, bulletAt);
            if (criticalShot) {
                const int roll = random.Range(0, 100);
                const int threshold = random.Range(criticalChance[0], criticalChance[1] + 1);
                // The comparison includes equality: a threshold of 30 passes for rolls 0 to 30,
                // which is 31 cases in 100, and a threshold of 0 still passes on a roll of 0.
                if (threshold >= roll && !criticalShotRadius.empty()) {
                    const int k = random.Range(0, static_cast<int>(criticalShotRadius.size()));
                    wounds->CreateWound(p, criticalShotRadius[static_cast<size_t>(k)],
                                        WoundType::Critical, false, nullptr, 0.2f,
                                        random.Range(criticalAlphaLost[0], criticalAlphaLost[1]));
                }
            }
            living->SpawnHitParticle(p, UpAlong(back));
        }
        // Outside the wound checks, so health is taken even when gore is off or the bone is open.
        living->Damage(static_cast<float>(random.Range(damage[0], damage[1])), true, true);
    }
    world.Destroy(gameObject());
}

}  // namespace qb
