// Flammable and breakable props; see fire_props.h.
#include "content/items/fire_props.h"

#include <cmath>

#include "content/art/char_art.h"
#include "content/art/fire_particle_art.h"
#include "content/art/glass_pane_art.h"
#include "content/art/particle_art.h"
#include "content/art/plank_art.h"
#include "content/art/vase_art.h"
#include "content/items/flame_effect.h"
#include "content/items/item_body.h"
#include "content/items/item_sounds.h"
#include "creatures/burnable_behaviour.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/fire_damage.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/light_2d.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "world/debris_pack_behaviour.h"
#include "world/global_vars.h"
#include "world/massive_sound_fix.h"
#include "world/physical_behaviour.h"

namespace qb {
namespace {

// The dust of a burst is drawn one below this, at 29, behind its chips.
constexpr int kEffectOrder = 30;  // over the items
// The middle of three layers: smoke is drawn at 15, flames at 16 and embers at 17.
constexpr int kFlameOrder = 16;   // over the item burning, under effects thrown off

// Built on the first call and shared from then on by the flames and embers of every fire, so a
// change made through one emitter's material would show on all of them.
const MaterialPtr& GlowMaterial() {
    // Flames add light rather than cover what is behind them, and shine in the dark.
    static const MaterialPtr material = [] {
        MaterialPtr m = Material::Create();
        m->blend = BlendMode::Additive;
        m->lit = false;
        return m;
    }();
    return material;
}

// Puts an emitter on a child object of its own, since each needs its own sprite, order and
// settings. Particles are simulated in world space, so those already in the air stay behind when a
// burning object moves. The caller sets lifetime, rate and shape.
ParticleSystem& AddEmitter(GameObject& parent, const std::string& name, const SpritePtr& sprite,
                           int order) {
    GameObject& object = parent.scene().CreateObject(name, &parent.transform());
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.sprite = sprite;
    particles.sortingOrder = order;
    particles.main.simulationSpace = SimulationSpace::World;
    return particles;
}

// --- The flame --------------------------------------------------------------------------------

GameObject& BuildFire(Scene& scene) {
    GameObject& fire = scene.CreateObject("Fire");
    // Added first but filled in last: its pointers to the emitters, light and sound are set at the
    // end, once those exist.
    auto& effect = fire.AddComponent<FlameEffect>();

    ParticleSystem& flames = AddEmitter(
        fire, "Flames", CachedPicture("effect/flame", PaintFlameTongue).sprite, kFlameOrder);
    // Tagged particles light what they touch: fire spreads from one object to the next.
    flames.gameObject().tag = FireDamage{}.fireTag;
    // The tag works only through contact, so the flame particles have to collide.
    flames.collision.enabled = true;
    flames.SetSharedMaterial(GlowMaterial());
    flames.main.startLifetime = {0.35f, 0.7f};
    flames.main.startSpeed = {0.2f, 0.6f};
    flames.main.startSize = {0.2f, 0.38f};
    flames.main.startRotation = {-12, 12};
    flames.main.gravityModifier = -0.12f;  // hot air rises
    flames.main.startColor = ParticleStartColor::Between({1, 0.9f, 0.55f, 1}, {1, 0.55f, 0.2f, 1});
    // With lifetimes of 0.35 to 0.7 seconds this keeps about eight tongues alive at a time (16 ×
    // 0.525).
    flames.emission.rateOverTime = 16;
    flames.shape.shape = EmitterShape::Box;
    flames.shape.boxSize = {0.35f, 0.2f};
    flames.sizeOverLifetime.enabled = true;
    // Tongues shrink to a quarter of their size while the gradient below takes them to clear, so
    // they taper off instead of disappearing at full size.
    flames.sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 0.25f);
    flames.colorOverLifetime.enabled = true;
    flames.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 1}}, {0.6f, {1, 0.7f, 0.5f, 0.9f}}, {1, {0.8f, 0.25f, 0.1f, 0}}});

    // Smoke keeps the default material, unlike flames and embers: with additive blending it would
    // brighten what is behind it instead of veiling it.
    ParticleSystem& smoke = AddEmitter(
        fire, "Smoke", CachedPicture("effect/smoke", [] { return PaintSmokePuff(10); }).sprite,
        kFlameOrder - 1);
    smoke.main.startLifetime = {1.4f, 2.4f};
    smoke.main.startSpeed = {0.3f, 0.6f};
    smoke.main.startSize = {0.3f, 0.55f};
    smoke.main.gravityModifier = -0.06f;
    smoke.emission.rateOverTime = 5;
    smoke.shape.shape = EmitterShape::Box;
    smoke.shape.boxSize = {0.3f, 0.2f};
    smoke.sizeOverLifetime.enabled = true;
    smoke.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.8f);
    smoke.colorOverLifetime.enabled = true;
    // Smoke starts clear, so puffs do not pop into view inside the flame. A puff that lives 2
    // seconds is at its thickest, alpha 0.8, after 0.4 seconds and then thins out to nothing.
    smoke.colorOverLifetime.color =
        Gradient({{0, {1, 1, 1, 0}}, {0.2f, {1, 1, 1, 0.8f}}, {1, {1, 1, 1, 0}}});

    // Embers are few and small, live longer than the flames and are drawn over them.
    ParticleSystem& embers = AddEmitter(
        fire, "Embers", CachedPicture("effect/ember", [] { return PaintEmber(); }).sprite,
        kFlameOrder + 1);
    embers.SetSharedMaterial(GlowMaterial());
    embers.main.startLifetime = {0.6f, 1.2f};
    embers.main.startSpeed = {0.4f, 1.1f};
    embers.main.startSize = {0.06f, 0.09f};
    embers.main.gravityModifier = -0.05f;
    embers.emission.rateOverTime = 4;
    embers.shape.shape = EmitterShape::Box;
    embers.shape.boxSize = {0.3f, 0.2f};
    embers.sizeOverLifetime.enabled = true;

    GameObject& glow = scene.CreateObject("Light", &fire.transform());
    // Raised a little above the fire's origin, to sit among the flames rather than at their foot.
    glow.transform().SetLocalPosition({0, 0.2f});
    auto& light = glow.AddComponent<PointLight2D>();
    light.color = {1.0f, 0.55f, 0.25f, 1};
    light.intensity = 0.8f;
    light.innerRadius = 0.2f;
    light.outerRadius = 2.0f;
    light.falloff = 1.8f;

    auto& crackle = fire.AddComponent<AudioSource>();
    crackle.SetClip(NextVariation("fire_crackle"));
    crackle.loop = true;
    crackle.volume = 0.45f;
    // Fully positional, so the crackle is heard from where the fire is.
    crackle.spatialBlend = 1;
    // GlobalVars may not exist when a fire is built; the general effects group is used then.
    crackle.outputGroup =
        GlobalVars::Instance ? GlobalVars::Instance->effectsMixerGroup : AudioGroup::Effects;

    // These are plain pointers to components on this fire and its children, so they are valid only
    // while those objects live. An emitter added to the fire has to be listed here for FlameEffect
    // to know about it.
    effect.fitted = {&flames, &smoke, &embers};
    effect.light = &light;
    effect.crackle = &crackle;
    return fire;
}

// --- Bursts: one puff of pieces, then the effect removes itself -------------------------------

void Burst(ParticleSystem& particles, int count) {
    // The burst is started by hand just below, so it must not also start by itself on awake.
    particles.main.playOnAwake = false;
    particles.Play();
    particles.Emit(count);
    particles.Detach();
}

// The one builder behind the glass, wood, porcelain and melon bursts, which differ only in name,
// chip sprite and dust colour. Chips fly out fast and fall under full gravity, while a slower,
// paler cloud of dust drifts slightly upwards behind them. Tuning a number here changes all four.
GameObject& BuildShardBurst(Scene& scene, const std::string& name, const SpritePtr& chip,
                            Color dust) {
    GameObject& root = scene.CreateObject(name);
    auto& pieces = root.AddComponent<ParticleSystem>();
    pieces.sprite = chip;
    pieces.sortingOrder = kEffectOrder;
    pieces.main.simulationSpace = SimulationSpace::World;
    pieces.main.startLifetime = {0.5f, 1.1f};
    pieces.main.startSpeed = {1.5f, 4.5f};
    pieces.main.startSize = {0.08f, 0.14f};
    // The range is symmetrical, so chips spin either way.
    pieces.main.startAngularVelocity = {-720, 720};
    pieces.main.gravityModifier = 1;
    pieces.shape.shape = EmitterShape::Circle;
    pieces.shape.radius = 0.3f;
    Burst(pieces, 22);

    GameObject& cloud = scene.CreateObject("Dust", &root.transform());
    auto& puff = cloud.AddComponent<ParticleSystem>();
    // The flashbang's smoke uses this same cache key with the same painter and size. Keep them
    // alike, because one key stands for one picture.
    puff.sprite = CachedPicture("effect/dust puff", [] { return PaintDustPuff(12); }).sprite;
    puff.sortingOrder = kEffectOrder - 1;
    puff.main.simulationSpace = SimulationSpace::World;
    puff.main.startLifetime = {0.5f, 0.9f};
    puff.main.startSpeed = {0.4f, 1.2f};
    puff.main.startSize = {0.3f, 0.6f};
    // One fixed tint, so the same puff picture serves every kind of dust.
    puff.main.startColor = ParticleStartColor::Single(dust);
    puff.main.gravityModifier = -0.02f;
    puff.shape.shape = EmitterShape::Circle;
    puff.shape.radius = 0.3f;
    puff.sizeOverLifetime.enabled = true;
    puff.sizeOverLifetime.size = AnimationCurve::Linear(0, 0.6f, 1, 1.5f);
    Burst(puff, 8);
    return root;
}

// --- Debris: pieces that fall apart on their first frame ---------------------------------------

struct Piece {
    // Not owned and never null: BuildPack reads the picture and its sprite. The callers pass
    // entries of the picture cache, which must stay where they are after the loop that collects
    // them.
    const ItemPicture* picture;
    // Position and rotation are relative to the pack, not to the world.
    Vec2 at;
    float rotation;
};

// Builds a pack object with one child per piece, each with its own sprite, body and collider, and
// lists their rigidbodies for DebrisPackBehaviour to throw. The body is a pattern for every piece:
// its mass is the mass of one piece, not of the pack, and its shape is replaced.
GameObject& BuildPack(Scene& scene, const std::string& name, const std::vector<Piece>& pieces,
                      const ItemBody& body, bool flammable) {
    GameObject& pack = scene.CreateObject(name);
    auto& behaviour = pack.AddComponent<DebrisPackBehaviour>();
    // About two metres per second for each piece, whatever it weighs.
    behaviour.throwForce = 110 * body.mass;
    for (const Piece& piece : pieces) {
        GameObject& object = scene.CreateObject(name + " Piece", &pack.transform());
        object.transform().SetLocalPosition(piece.at);
        object.transform().SetLocalRotation(piece.rotation);
        AddItemSprite(object, *piece.picture);
        // Copied for each piece because the collider depends on that piece's picture, while the
        // shared body is const.
        ItemBody fitted = body;
        // The box is a fifth smaller than the picture each way: a sprite of 0.9375 by 0.1875 units
        // gets a box of 0.75 by 0.15.
        fitted.shape = ItemShape::Box(piece.picture->sprite->size() * 0.8f);
        PhysicalBehaviour& physical = AddItemBody(object, fitted, *piece.picture);
        physical.isDebris = true;
        // A handful of pieces landing together would play a handful of sounds at once.
        physical.massiveSoundFix = &object.AddComponent<MassiveSoundFix>();
        // This has to follow AddItemSprite, since AddWoodFire makes the charred picture from the
        // sprite it finds on the object.
        if (flammable) AddWoodFire(object, 6);
        // The rigidbody is looked up only now because AddItemBody is what sets up the piece's
        // physics.
        behaviour.debris.emplace_back(object.GetComponent<Rigidbody>());
    }
    return pack;
}

// The shape is left unset on purpose, as BuildPack fits one to each shard.
ItemBody ShardBody(SoundMaterial material, float mass) {
    ItemBody body;
    body.mass = mass;
    body.surface = {1, 0.5f, 0.1f};
    body.sounds = {material, ImpactStrength::Soft};
    body.floatage = 0.8f;
    return body;
}

// Nine shards in a grid of three by three, roughly filling the pane they replace. Shard 5 is in
// column 2, row 1, so it sits at (0.3, 0) and is turned by 5 × 47 = 235. The division by 3 is
// meant to be a whole-number one, as it gives the row.
GameObject& BuildGlassDebris(Scene& scene) {
    std::vector<Piece> pieces;
    for (int i = 0; i < 9; ++i) {
        // The index is part of the key, so each shard gets a picture of its own and later packs
        // reuse the same nine.
        const ItemPicture& shard = CachedPicture("debris/glass shard " + std::to_string(i),
                                                 [i] { return PaintGlassShard(1041, i); });
        pieces.push_back(
            {&shard,
             {(static_cast<float>(i % 3) - 1) * 0.3f, (static_cast<float>(i / 3) - 1) * 0.45f},
             static_cast<float>(i * 47 % 360)});
    }
    return BuildPack(scene, "Glass Shards", pieces, ShardBody(SoundMaterial::Glass, 0.08f), false);
}

// Six shards in two columns and three rows. Shard 5 is in column 1, row 2, so it sits at (0.125,
// 0.3), and its rotation wraps round: 5 × 73 = 365 becomes 5.
GameObject& BuildVaseDebris(Scene& scene) {
    std::vector<Piece> pieces;
    for (int i = 0; i < 6; ++i) {
        const ItemPicture& shard = CachedPicture("debris/vase shard " + std::to_string(i),
                                                 [i] { return PaintVaseShard(1042, i); });
        pieces.push_back(
            {&shard,
             {(static_cast<float>(i % 2) - 0.5f) * 0.25f, (static_cast<float>(i / 2) - 1) * 0.3f},
             static_cast<float>(i * 73 % 360)});
    }
    return BuildPack(scene, "Porcelain Shards", pieces, ShardBody(SoundMaterial::Stone, 0.1f),
                     false);
}

// The crate comes apart into its boards: four short planks and two braces, tumbling.
GameObject& BuildCrateDebris(Scene& scene, bool burnt) {
    struct Board {
        Vec2 at;
        float rotation;
        bool brace;
    };
    static constexpr Board kBoards[] = {{{-0.2f, -0.35f}, 12, false}, {{0.22f, -0.1f}, -18, false},
                                        {{-0.15f, 0.15f}, 25, false}, {{0.25f, 0.38f}, -8, false},
                                        {{0, 0.05f}, 48, true},       {{0.05f, -0.2f}, -42, true}};
    std::vector<Piece> pieces;
    // The count must match the entries of kBoards. The index also picks each board's cache key and
    // paint seed, so reordering the table changes which plank lies where.
    for (int i = 0; i < 6; ++i) {
        const Board& b = kBoards[i];
        const std::string key = std::string("debris/crate board ") + std::to_string(i);
        // Braces are shorter than planks, 0.75 against 0.9375, but equally wide.
        const PlankStyle style{b.brace ? Vec2{0.75f, 0.1875f} : Vec2{0.9375f, 0.1875f}};
        const ItemPicture& board = CachedPicture(
            key, [i, style] { return PaintPlank(1000u + static_cast<uint32_t>(i), style); });
        // The charred board is painted from the intact one's image and cached under a key of its
        // own, so a burnt crate breaks into the same boards, only blackened, and the intact
        // pictures stay unchanged.
        const ItemPicture& shown =
            burnt ? CachedPicture(key + " charred",
                                  [&board, i] {
                                      return PaintCharred(board.image,
                                                          77u + static_cast<uint32_t>(i));
                                  })
                  : board;
        pieces.push_back({&shown, b.at, b.rotation});
    }
    ItemBody body;
    // The mass of one board; the six together come to 9.6.
    body.mass = 1.6f;
    body.surface = {1, 0.6f, 0.05f};
    body.sounds = {SoundMaterial::Wood, ImpactStrength::Soft};
    body.floatage = 2;
    // Only intact boards can catch fire. Charred ones get no FireDamage, so they do not burn a
    // second time.
    return BuildPack(scene, burnt ? "Burnt Crate Boards" : "Crate Boards", pieces, body, !burnt);
}

}  // namespace

// Makes an object able to burn and, if it has a picture, to char as it does so. Set the object's
// sprite and name before calling: both are read here.
void AddWoodFire(GameObject& object, float burnSeconds) {
    auto& fire = object.AddComponent<FireDamage>();
    fire.stopFireOnBurned = true;
    auto* renderer = object.GetComponent<SpriteRenderer>();
    // Without a sprite there is nothing to char. The object keeps its FireDamage but gets no
    // BurnableBehaviour.
    if (!renderer || !renderer->sprite) return;
    auto& burnable = object.AddComponent<BurnableBehaviour>();
    const SpritePtr& sprite = renderer->sprite;
    const Image& picture = sprite->texture()->image();
    // One charred picture per item picture, shared by every copy.
    const std::string key = "charred/" + sprite->texture()->name + "/" + object.name;
    // The painter's seed is fixed at 7, so the same picture always chars in the same way. Objects
    // that share both texture name and object name share the result, so different pictures need
    // different names.
    burnable.burnedSprite =
        CachedPicture(key, [&picture] { return PaintCharred(picture, 7); }).sprite;
    // The fire burns FireDamage.health / damagePerBurn ticks: char in that time or in
    // burnSeconds, whichever is shorter, so a put-out fire shows how far it got.
    const float ticks =
        std::ceil(static_cast<float>(fire.health) / static_cast<float>(fire.damagePerBurn));
    // The speed is the reciprocal of the charring time, so 6 seconds gives about 0.167 per second.
    // Ticks are rounded up because a last, partial one still takes a full tick: a health of 100 at
    // 30 per burn would take 4.
    burnable.burnSpeed = 1.0f / std::min(burnSeconds, ticks * FireDamage::kBurnTickSeconds);
    fire.burnableBehaviour = &burnable;
}

// Copies the settings to a new DestructionBehaviour. Strength, health, debris and particle are
// taken as given, with no checks here.
void AddBreakable(GameObject& object, const BreakableSettings& settings) {
    auto& destruction = object.AddComponent<DestructionBehaviour>();
    destruction.strength = settings.strength;
    destruction.destructionHealth = settings.health;
    destruction.debrisPrefab = settings.debris;
    destruction.burnedDebrisPrefab = settings.burntDebris;
    destruction.destructionParticle = settings.particle;
    // The same particle is used with and without gore, because these props look alike in both
    // cases.
    destruction.gorelessDestructionParticle = settings.particle;
    // An empty sound name leaves the component's own destroySounds as they were.
    if (!settings.sound.empty()) destruction.destroySounds = NamedSounds(settings.sound);
}

// Ties each template name to the function that builds it. The names are what FireDamage,
// BreakableSettings and the like refer to, so a template that is dropped here leaves those names
// without a builder.
void RegisterFirePropTemplates() {
    // Registered under FireDamage's own default name, so anything that keeps the default fire
    // prefab gets this flame.
    Templates::Register(FireDamage::kDefaultFirePrefab, BuildFire);
    Templates::Register(kGlassBurstTemplate, [](Scene& scene) -> GameObject& {
        return BuildShardBurst(scene, "Glass Burst",
                               CachedPicture("effect/glass glint", PaintGlassGlint).sprite,
                               {0.85f, 0.92f, 0.95f, 0.6f});
    });
    Templates::Register(kWoodDustTemplate, [](Scene& scene) -> GameObject& {
        return BuildShardBurst(scene, "Wood Dust",
                               CachedPicture("effect/wood chip",
                                             [] {
                                                 return PaintChip({0.72f, 0.52f, 0.3f, 1});
                                             })
                                   .sprite,
                               {0.75f, 0.65f, 0.5f, 0.8f});
    });
    Templates::Register(kPorcelainDustTemplate, [](Scene& scene) -> GameObject& {
        return BuildShardBurst(scene, "Porcelain Dust",
                               CachedPicture("effect/porcelain chip",
                                             [] {
                                                 return PaintChip({0.95f, 0.94f, 0.9f, 1});
                                             })
                                   .sprite,
                               {0.95f, 0.95f, 0.92f, 0.7f});
    });
    Templates::Register(kMelonBurstTemplate, [](Scene& scene) -> GameObject& {
        return BuildShardBurst(scene, "Melon Burst",
                               CachedPicture("effect/melon chip",
                                             [] {
                                                 return PaintChip({0.86f, 0.2f, 0.26f, 1});
                                             })
                                   .sprite,
                               {0.9f, 0.35f, 0.4f, 0.7f});
    });
    Templates::Register(kGlassPaneDebris, BuildGlassDebris);
    Templates::Register(kVaseDebris, BuildVaseDebris);
    // Both crate packs come from one builder and differ only in the burnt flag, which selects the
    // name, the pictures and whether the boards can catch fire.
    Templates::Register(kCrateDebris,
                        [](Scene& s) -> GameObject& { return BuildCrateDebris(s, false); });
    Templates::Register(kCrateBurntDebris,
                        [](Scene& s) -> GameObject& { return BuildCrateDebris(s, true); });
}

}  // namespace qb
