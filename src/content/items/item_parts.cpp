// Shared item pieces; see item_parts.h.
#include "content/items/item_parts.h"

#include "content/art/particle_art.h"
#include "content/items/fit_sprite_to_size.h"
#include "content/items/item_picture.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_mask.h"
#include "weapons/sharp_connector.h"
#include "world/ground_collision_particle.h"
#include "world/lumbagable_object.h"
#include "world/thing.h"

namespace qb {

// Each helper equips an object its caller has already created, by adding a component and, for the
// grip and the monitor screen, a child object placed in the parent's own frame. The helpers do not
// depend on one another. Landing dust works in two halves joined by a template key: AddLandingDust
// stores the key on the object, and RegisterItemEffects registers the builder of the puff under
// it.
void AddGrip(GameObject& object, Vec2 local, bool moveHandToThing, float handAngle) {
    GameObject& grip = object.scene().CreateObject("Grip", &object.transform());
    grip.transform().SetLocalPosition(local);
    auto& thing = object.AddComponent<Thing>();
    // The grip is a child, so the point the Thing refers to moves and turns with the object.
    thing.grabPos = &grip;
    thing.moveHandToThing = moveHandToThing;
    thing.handAngle = handAngle;
}

void AddPierceable(GameObject& object, float strength) {
    object.AddComponent<LumbagableObject>().strength = strength;
}

void AddStabbable(GameObject& object) {
    object.AddComponent<SharpConnector>();
}

void AddLandingDust(GameObject& object, float speed) {
    auto& dust = object.AddComponent<GroundCollisionParticle>();
    dust.collisionParticle = kDustPuffTemplate;
    // Stored squared: a speed of 3 units/s becomes 9, so this field must not be read as a plain
    // speed.
    dust.collisionForce = speed * speed;
}

void AddDecalMask(GameObject& object) {
    // No sprite of its own: the mask takes the item's current picture, flips included.
    object.AddComponent<SpriteMask>();
}

void RegisterItemEffects() {
    Templates::Register(kDustPuffTemplate, [](Scene& scene) -> GameObject& {
        GameObject& puff = scene.CreateObject("Dust Puff");
        auto& particles = puff.AddComponent<ParticleSystem>();
        // The cache paints the sprite for the first puff, and later puffs share it.
        particles.sprite =
            CachedPicture("effect/dust puff", [] { return PaintDustPuff(12); }).sprite;
        particles.sortingOrder = 30;
        particles.main.playOnAwake = false;
        particles.main.startLifetime = {0.4f, 0.8f};
        particles.main.startSpeed = {0.6f, 1.8f};
        particles.main.startSize = {0.25f, 0.5f};
        particles.main.gravityModifier = -0.02f;  // dust drifts up a little as it spreads
        particles.main.simulationSpace = SimulationSpace::Local;
        particles.shape.shape = EmitterShape::Cone;
        particles.shape.angle = 80;
        particles.shape.radius = 0.3f;
        particles.sizeOverLifetime.enabled = true;
        // The factor runs from 0.6 at birth to 1.4 at the end, so a particle of start size 0.5
        // grows from 0.3 to 0.7.
        particles.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.4f);
        // One puff at once, then no more emission: a detached system removes its object when
        // its last particle has faded.
        particles.Play();
        particles.Emit(10);
        particles.Detach();
        return puff;
    });
}

SpriteRenderer& AddMonitorScreen(GameObject& monitor, const SpriteRenderer& casing,
                                 const Rect& glass) {
    GameObject& screen = monitor.scene().CreateObject("Screen", &monitor.transform());
    screen.transform().SetLocalPosition(glass.center());
    auto& renderer = screen.AddComponent<SpriteRenderer>();
    // One above the casing: a casing at order 10 gets its screen at 11, so it does not cover the
    // picture.
    renderer.sortingOrder = casing.sortingOrder + 1;
    auto& fit = screen.AddComponent<FitSpriteToSize>();
    fit.spriteRenderer = &renderer;
    fit.size = glass.max() - glass.min();
    return renderer;
}

}  // namespace qb
