// The fruit juice effects; see fruit_juice.h.
#include "content/creatures/fruit_juice.h"

#include <array>

#include "content/art/juice_art.h"
#include "content/art/particle_art.h"
#include "content/creatures/creature_atlas.h"
#include "content/items/item_picture.h"
#include "creatures/humanoid_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "world/action_manager.h"

namespace qb {

namespace {

// Builds a juice effect for a fruit on request and runs it from burst to faded stain. Registration
// ties each template name to a builder, which makes a root with a drop emitter and a child with a
// mist emitter, both idle until the spray's first frame bursts them. Drops that touch something
// other than a creature are removed and may leave a splat, parented to what was hit. Each splat
// then ages on its own and destroys itself. The splat allowance lives in the collision callback,
// so it is shared by the drops of one emitter.
constexpr int kEffectOrder = 30;  // over the creatures, like the other bursts
constexpr int kSplatsPerSpray = 4;
constexpr int kSplatVariants = 3;

// Leaves a splat where a drop touched `hit`, riding on it, just over its own picture.
void LeaveSplat(Scene& scene, GameObject& hit, Vec2 at, const SpritePtr& sprite) {
    // The position is set before parenting, so the splat is placed at the contact point while it
    // has no parent.
    GameObject& splat = scene.CreateObject("Juice Splat");
    splat.transform().SetPosition(at);
    auto& renderer = splat.AddComponent<SpriteRenderer>(sprite);
    // Taking the layer as well as the order matters, because an order one higher only puts the
    // splat on top within the same layer.
    if (const auto* under = hit.GetComponent<SpriteRenderer>()) {
        renderer.SetSortingLayerId(under->sortingLayerId());
        renderer.sortingOrder = under->sortingOrder + 1;
    } else {
        renderer.sortingOrder = 1;
    }
    splat.AddComponent<JuiceSplat>();
    splat.transform().SetParent(&hit.transform(), true);
    // Without an action manager the splat still appears and fades by itself; it is just not listed
    // as debris.
    if (ActionManager::Instance) ActionManager::Instance->createdDebris.emplace_back(splat);
}

ParticleSystem& NewEmitter(GameObject& object, const SpritePtr& sprite, int order) {
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sprite = sprite;
    particles.sortingOrder = order;
    particles.main.simulationSpace = SimulationSpace::World;
    // With no automatic start and a zero rate, particles come only from the explicit Emit calls in
    // JuiceSpray::Start.
    particles.main.playOnAwake = false;
    particles.main.loop = false;
    particles.emission.rateOverTime = 0;
    return particles;
}

GameObject& BuildJuice(Scene& scene, FruitKind fruit) {
    const Color juice = FruitLookOf(fruit).juice;
    const std::string name = FruitName(fruit);
    GameObject& root = scene.CreateObject(JuiceTemplate(fruit));
    root.AddComponent<JuiceSpray>();

    // The drops: fly out along the effect's up, fall, and splat on what they reach.
    const SpritePtr drop = CachedPicture("effect/juice drop " + name, [juice] {
                               return PaintJuiceDrop(juice);
                           }).sprite;
    ParticleSystem& drops = NewEmitter(root, drop, kEffectOrder);
    drops.main.startLifetime = {0.7f, 1.4f};
    drops.main.startSpeed = {1.2f, 3.2f};
    drops.main.startSize = {0.09f, 0.14f};
    drops.main.gravityModifier = 1;
    drops.shape.shape = EmitterShape::Cone;
    drops.shape.angle = 40;
    drops.shape.radius = 0.05f;
    drops.collision.enabled = true;
    std::array<SpritePtr, kSplatVariants> splats;
    // The index is part of the cache key, so the three variants of a fruit do not share one
    // picture.
    for (int i = 0; i < kSplatVariants; ++i)
        splats[static_cast<size_t>(i)] =
            CachedPicture("effect/juice splat " + name + " " + std::to_string(i), [juice, i] {
                return PaintJuiceSplat(juice, 31u + static_cast<uint32_t>(i));
            }).sprite;
    // Splats sort between the parts they land on, so they share the parts' atlas.
    for (const SpritePtr& splat : splats)
        if (splat) DrawFromCreatureAtlas(splat->texture());
    drops.collision.onParticleCollision = [splats, left = kSplatsPerSpray](
                                              ParticleSystem& system, size_t index,
                                              GameObject& hit) mutable {
        // Juice runs off the fruit that spills it and off other creatures.
        if (HumanoidBehaviour::Of(hit)) return;
        if (index >= system.particles().size()) return;
        // Read the position before killing the particle, since the index need not refer to the
        // same drop afterwards.
        const Vec2 at = system.particles()[index].position;
        system.KillParticle(index);
        // Once the allowance is spent, drops still vanish on contact but leave nothing. Counting
        // down from 4, `left % 3` picks variants 1, 0, 2, 1.
        if (left <= 0) return;
        LeaveSplat(system.scene(), hit, at, splats[static_cast<size_t>(left % kSplatVariants)]);
        --left;
    };

    // A short mist of juice right at the wound.
    GameObject& mistObject = scene.CreateObject("Juice Mist", &root.transform());
    // The puff picture has one key for every fruit; the juice colour comes from the start colour
    // below.
    const SpritePtr puff =
        CachedPicture("effect/dust puff", [] { return PaintDustPuff(12); }).sprite;
    ParticleSystem& mist = NewEmitter(mistObject, puff, kEffectOrder - 1);
    mist.main.startLifetime = {0.25f, 0.5f};
    mist.main.startSpeed = {0.3f, 0.9f};
    mist.main.startSize = {0.15f, 0.3f};
    mist.main.startColor = ParticleStartColor::Single({juice.r, juice.g, juice.b, 0.8f});
    mist.shape.shape = EmitterShape::Cone;
    mist.shape.angle = 50;
    mist.shape.radius = 0.05f;
    mist.sizeOverLifetime.enabled = true;
    mist.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.4f);
    mist.colorOverLifetime.enabled = true;
    mist.colorOverLifetime.color = Gradient({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    return root;
}

}  // namespace

// The names are built once and returned by reference, so callers may keep it. The fruit's numeric
// value indexes the array unchecked and must be 0 to 4.
const std::string& JuiceTemplate(FruitKind fruit) {
    static const std::array<std::string, 5> names = [] {
        std::array<std::string, 5> n;
        for (int i = 0; i < 5; ++i)
            n[static_cast<size_t>(i)] =
                std::string("Effect/") + FruitName(static_cast<FruitKind>(i)) + " Juice";
        return n;
    }();
    return names[static_cast<size_t>(fruit)];
}

void RegisterJuiceTemplates() {
    for (int i = 0; i < 5; ++i) {
        const auto fruit = static_cast<FruitKind>(i);
        if (Templates::Has(JuiceTemplate(fruit))) continue;
        // `fruit` is captured by value because the builder runs after this loop iteration has
        // ended.
        Templates::Register(JuiceTemplate(fruit), [fruit](Scene& scene) -> GameObject& {
            return BuildJuice(scene, fruit);
        });
    }
}

// The root's own emitter gets `drops` particles and any emitter on a child gets `mist`, told apart
// by comparing owning objects.
void JuiceSpray::Start() {
    std::vector<ParticleSystem*> emitters;
    gameObject().GetComponentsInChildren(emitters, true);
    for (ParticleSystem* emitter : emitters) {
        emitter->Play();
        emitter->Emit(&emitter->gameObject() == &gameObject() ? drops : mist);
        emitter->Detach();
    }
}

void JuiceSplat::Update() {
    age_ += scene().time().deltaTime();
    // Testing for the end first keeps the alpha below from going negative, and with a zero
    // `fadeSeconds` it returns before the division. With the defaults, an age of 21.5 gives 1 -
    // 1.5 / 3 = 0.5.
    if (age_ >= staySeconds + fadeSeconds) {
        scene().Destroy(gameObject());
        return;
    }
    if (age_ <= staySeconds) return;
    if (auto* renderer = gameObject().GetComponent<SpriteRenderer>())
        renderer->color.a = 1 - (age_ - staySeconds) / fadeSeconds;
}

}  // namespace qb
