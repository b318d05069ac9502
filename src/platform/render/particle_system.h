// ParticleSystem: our own emitter of camera-facing quads. Settings are grouped like the modules
// game code knows (main, emission, shape, colour and size over lifetime, collision hook).
//  - Deterministic: each system draws from its own XorshiftRandom, seeded with randomSeed or,
//    when that is 0, with one draw from the scene's random source at the first emission.
//  - Simulation advances in Update by the frame's game time x main.simulationSpeed, or by
//    Simulate(dt) directly.
//  - Local space: particles live in the object's frame and move with it; world space: they
//    stay where they were emitted.
//  - Stop() ends emission; live particles finish their lives (isPlaying stays true until the
//    last dies). Detach() also unparents the object keeping its world placement and scale, and
//    destroys it when the last particle is gone: trails fade in place after their parent left.
//  - Collision: the scene's ParticleContacts (platform/render/particle_contacts.h) tests what
//    the live particles of enabled systems with collision.enabled touch, calls NotifyCollision
//    (which runs collision.onParticleCollision) and the touched object's OnParticleCollision
//    hooks, and settles particles on still ground when collision.settleSeconds asks for it. Game
//    code reads the emitter's tag() ("Fire", "Extinguisher") to decide what a touch means.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/render/animation_curve.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/xorshift_random.h"

namespace qb {

class GameObject;

// A constant, or a random value between two constants.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}
    MinMaxFloat(float a, float b) : min(a), max(b) {}
    float Sample(XorshiftRandom& random) const { return min == max ? min : random.Range(min, max); }
};

enum class ParticleColorMode { Single, RandomBetweenTwo };
struct ParticleStartColor {
    ParticleColorMode mode = ParticleColorMode::Single;
    Color colorA = Color::White();
    Color colorB = Color::White();  // used by RandomBetweenTwo
    static ParticleStartColor Single(Color c) { return {ParticleColorMode::Single, c, c}; }
    static ParticleStartColor Between(Color a, Color b) {
        return {ParticleColorMode::RandomBetweenTwo, a, b};
    }
};

enum class EmitterShape {
    Point,   // from the origin, in every direction
    Circle,  // inside `radius`, outwards
    Box,     // inside `boxSize`, along local up
    Cone,    // across a base of `radius`, along local up, spread by `angle`
};
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // seconds between cycles of this burst
};

struct Particle {
    Vec2 position;                      // in the simulation space
    Vec2 velocity;                      // units per second, same space
    float rotation = 0;                 // degrees
    float angularVelocity = 0;          // degrees per second
    float startSize = 1;                // world units
    Color startColor = Color::White();  // may be rewritten by game code after spawn
    float age = 0, lifetime = 1;        // seconds
    bool settled = false;               // lies where it touched still ground: moves no more
};

class ParticleSystem : public Renderer {
    QB_COMPONENT(ParticleSystem)
  public:
    ParticleSystem() = default;

    struct MainModule {
        float duration = 5;  // seconds per cycle
        bool loop = true;
        bool playOnAwake = true;
        MinMaxFloat startLifetime{5}, startSpeed{5}, startSize{1}, startRotation{0};
        MinMaxFloat startAngularVelocity{0};
        ParticleStartColor startColor;
        float gravityModifier = 0;  // x 9.81 units/s^2 downwards
        SimulationSpace simulationSpace = SimulationSpace::Local;
        float simulationSpeed = 1;
        int maxParticles = 1000;
    } main;
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
        std::vector<ParticleBurst> bursts;
    } emission;
    struct ShapeModule {
        bool enabled = true;
        EmitterShape shape = EmitterShape::Cone;
        float radius = 1;
        float angle = 25;  // cone half-angle, degrees
        Vec2 boxSize{1, 1};
        Vec2 scale{1, 1};
        float rotation = 0;  // degrees, turns the shape within the object
    } shape;
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;  // multiplies the start colour
    } colorOverLifetime;
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 0);  // multiplies the start size
    } sizeOverLifetime;
    struct CollisionModule {
        bool enabled = false;
        uint32_t layerMask = 0xFFFFFFFFu;  // physics layers the particles can hit
        // Above 0, a particle that touches a collider of no moving body (the ground, a map's
        // solids) stops there and lies that many more seconds, fading as its life ends:
        // snow settles instead of falling through the ground. 0: particles pass through.
        float settleSeconds = 0;
        std::function<void(ParticleSystem&, size_t particleIndex, GameObject& hit)>
            onParticleCollision;
    } collision;

    SpritePtr sprite;         // the particle picture; nullptr: a soft round dot
    uint32_t randomSeed = 0;  // 0: seeded from the scene's random source

    // --- Control -----------------------------------------------------------------------
    void Play();
    void Stop(bool clearParticles = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    void Simulate(float dt);
    // Stops emitting and lets the particles fade where they are; see the file comment.
    void Detach();
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isDetached() const { return detached_; }
    float time() const { return playTime_; }  // seconds into the current cycle
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::string& tag() const;

    // Live particles, oldest first. Game code may rewrite fields (e.g. startColor).
    std::vector<Particle>& particles() { return particles_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // --- Physics hook --------------------------------------------------------------------
    // World positions of the live particles, in particles() order.
    void GetWorldPositions(std::vector<Vec2>& out) const;
    // Ends a particle at the next simulation step (safe inside the collision callback).
    void KillParticle(size_t index);
    // Stops a particle where it is for collision.settleSeconds more (see CollisionModule).
    void SettleParticle(size_t index);
    void NotifyCollision(size_t particleIndex, GameObject& hit);

    Bounds bounds() const override;
    Bounds drawnBounds() const override;
    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) override;
    void EnsureSeeded();
    void SpawnOne();
    void EmitBurstsBetween(float from, float to);
    Vec2 WorldPosition(const Particle& p, const Affine2& world) const;

    std::vector<Particle> particles_;
    XorshiftRandom random_;
    bool seeded_ = false;
    bool playing_ = false, emitting_ = false, detached_ = false;
    bool firstStep_ = false;  // the next step includes bursts at the cycle's very start
    float playTime_ = 0;
    float emitAccumulator_ = 0;
};

}  // namespace qb
