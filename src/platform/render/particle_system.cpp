/*
 * Spawns, moves, ages and draws the particles of one emitter. Update scales the frame time and
 * passes it to Simulate, which ages and removes old particles before it spawns new ones through
 * SpawnOne, from bursts and from a running rate total. EmitGeometry then turns the list into
 * quads. New particles are appended and removal keeps the order, so the list stays oldest first;
 * an index into it holds only until the next Simulate or clear.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/particle_contacts.h"

namespace qb {
namespace {
constexpr float kGravity = 9.81f;  // world units per second squared, downwards
constexpr float kMinDuration = 0.01f;

// A soft round dot, made once: the picture particles use when they have no sprite.
const SpritePtr& DefaultDot() {
    static const SpritePtr dot = [] {
        constexpr int kSize = 16;
        auto texture = Texture::Create(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to -1..1, so column 0 of 16 lands at -0.9375 and the
                // dot is symmetric.
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
                float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Opaque up to two thirds of the radius, then a linear fade to the rim: at d = 0.8
                // alpha is 0.6.
                float a = Clamp01((1.0f - d) * 3.0f);
                texture->SetPixel(x, y, Rgba8{255, 255, 255, static_cast<uint8_t>(a * 255.0f)});
            }
        }
        texture->SetFilterMode(FilterMode::Bilinear);
        texture->name = "particle dot";
        return Sprite::Create(texture, {0.5f, 0.5f}, kSize);
    }();
    return dot;
}
}  // namespace

const std::string& ParticleSystem::tag() const {
    return gameObject().tag;
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    scene().System<ParticleContacts>().Add(*this);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Looks the system up without creating it, since there is nothing to leave when it does not
    // exist.
    if (auto* contacts = scene().FindSystem<ParticleContacts>()) contacts->Remove(*this);
}

void ParticleSystem::Update() {
    // Stop leaves playing_ set, which is why the remaining particles keep ageing here. Particles
    // from Emit on a system that was never played advance only when Simulate is called directly.
    if (!playing_) return;
    Simulate(scene().time().deltaTime() * main.simulationSpeed);
}

void ParticleSystem::Play() {
    // Calling Play during emission does not restart the cycle. After Stop it starts again at time
    // 0 and keeps the particles still alive.
    if (isEmitting()) return;
    playTime_ = 0;
    emitAccumulator_ = 0;
    firstStep_ = true;  // bursts at time 0 fire with the first step
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::Detach() {
    Stop();
    detached_ = true;
    // World placement and scale are kept, so the particles do not jump.
    transform().SetParent(nullptr, true);
}

// Seeding waits for the first Emit or the first Simulate with a positive step, so randomSeed can
// be set after construction. Changing it later has no effect.
void ParticleSystem::EnsureSeeded() {
    if (seeded_) return;
    random_.Seed(randomSeed ? randomSeed : scene().random().NextU32());
    seeded_ = true;
}

void ParticleSystem::Emit(int count) {
    EnsureSeeded();
    for (int i = 0; i < count; ++i) SpawnOne();
}

// Adds one particle, or drops it without a retry when the system is full. The order of the random
// draws is part of the result: moving one changes what a given seed produces. A MinMaxFloat with
// equal ends draws nothing.
void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // Shape sample in the emitter's frame: position and unit direction.
    Vec2 position, direction{0, 1};
    if (shape.enabled) {
        switch (shape.shape) {
            case EmitterShape::Point: {
                float a = random_.Range(0, 2 * kPi);
                direction = {std::cos(a), std::sin(a)};
                break;
            }
            case EmitterShape::Circle: {
                float a = random_.Range(0, 2 * kPi);
                // The square root spreads particles evenly over the area: a quarter of them fall
                // within half the radius, as a draw of 0.25 gives r = 0.5 x radius. Without it
                // they would crowd the centre.
                float r = shape.radius * std::sqrt(random_.Value());
                direction = {std::cos(a), std::sin(a)};
                position = direction * r;
                break;
            }
            case EmitterShape::Box:
                position = {random_.Range(-0.5f, 0.5f) * shape.boxSize.x,
                            random_.Range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
            case EmitterShape::Cone: {
                // One draw sets both place and direction, so the paths fan out. With an angle of
                // 25, t = 0 leaves the middle straight up and t = 1 leaves the end of the base
                // turned by 25 degrees.
                float t = random_.Range(-1, 1);
                position = {t * shape.radius, 0};
                direction = Rotate({0, 1}, -t * shape.angle);
                break;
            }
        }
        // Only the position is scaled; the direction is just turned and keeps its unit length, so
        // the shape's scale does not change the speed.
        position = Rotate({position.x * shape.scale.x, position.y * shape.scale.y}, shape.rotation);
        direction = Rotate(direction, shape.rotation);
    }

    Particle p;
    float speed = main.startSpeed.Sample(random_);
    // The floor keeps a sampled lifetime of zero from reaching the division by lifetime in
    // EmitGeometry.
    p.lifetime = std::max(main.startLifetime.Sample(random_), 1e-3f);
    p.startSize = main.startSize.Sample(random_);
    p.rotation = main.startRotation.Sample(random_);
    p.angularVelocity = main.startAngularVelocity.Sample(random_);
    p.startColor = main.startColor.colorA;
    if (main.startColor.mode == ParticleColorMode::RandomBetweenTwo)
        p.startColor = Lerp(main.startColor.colorA, main.startColor.colorB, random_.Value());
    if (main.simulationSpace == SimulationSpace::World) {
        // In world space the object's transform is applied once, here. Normalizing removes the
        // object's scale from the direction, so startSpeed is in world units; a local particle's
        // speed scales with the object instead.
        Affine2 world = transform().LocalToWorld();
        p.position = world.Apply(position);
        p.velocity = world.ApplyVector(direction).Normalized() * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

// Spawns the bursts that fall due in a time span. The span excludes its start and includes its
// end, so a burst at 0.02 fires in the step 0 to 0.02 and not again in 0.02 to 0.04. firstStep_
// includes the start as well, or a burst at time 0 would be missed. A burst at 1 with 3 cycles and
// interval 0.5 fires at 1, 1.5 and 2.
void ParticleSystem::EmitBurstsBetween(float from, float to) {
    for (const ParticleBurst& b : emission.bursts) {
        for (int cycle = 0; cycle < std::max(b.cycles, 1); ++cycle) {
            float at = b.time + static_cast<float>(cycle) * b.interval;
            bool due = firstStep_ ? (at >= from && at <= to) : (at > from && at <= to);
            if (due)
                for (int i = 0; i < b.count; ++i) SpawnOne();
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    // Written this way round so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0)) return;
    EnsureSeeded();

    // Age and move the live particles first, so new ones start at their emitter.
    Vec2 gravity{0, -kGravity * main.gravityModifier};
    // Gravity is a world direction; the inverse transform keeps it pointing down in the world when
    // the object is turned.
    if (main.simulationSpace == SimulationSpace::Local)
        gravity = transform().LocalToWorld().Inverse().ApplyVector(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        // Settled particles still age, otherwise they would never be removed.
        if (p.settled) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (isEmitting()) {
        float duration = std::max(main.duration, kMinDuration);
        float from = playTime_;
        float to = playTime_ + dt;
        if (emission.enabled) {
            // The step is cut at the end of the cycle and the rest is handled as the start of the
            // next. With duration 5, a step from 4.99 to 5.01 emits for 0.01 seconds here and for
            // 0.01 seconds in the loop branch below.
            EmitBurstsBetween(from, std::min(to, duration));
            emitAccumulator_ += emission.rateOverTime * (std::min(to, duration) - from);
        }
        firstStep_ = false;
        if (to >= duration) {
            if (main.loop) {
                to -= duration;
                firstStep_ = true;  // a new cycle: its time-0 bursts are due
                if (emission.enabled) {
                    EmitBurstsBetween(0, to);
                    emitAccumulator_ += emission.rateOverTime * to;
                }
                firstStep_ = false;
            } else {
                emitting_ = false;
            }
        }
        playTime_ = to;
        if (emission.enabled) {
            // The slack keeps summed step times (0.02 x 50 = 0.99999...) from losing one.
            int count = static_cast<int>(emitAccumulator_ + 1e-4f);
            // The fraction is carried over: at rate 10 and steps of 0.02 each step adds 0.2,
            // giving one particle every fifth step. The slack can leave a tiny negative rest,
            // which the next steps make up.
            emitAccumulator_ -= static_cast<float>(count);
            for (int i = 0; i < count; ++i) SpawnOne();
        }
    }

    // A Play after Detach sets emitting_ again and holds this off until emission ends.
    if (detached_ && particles_.empty() && !emitting_) scene().Destroy(gameObject());
}

Vec2 ParticleSystem::WorldPosition(const Particle& p, const Affine2& world) const {
    return main.simulationSpace == SimulationSpace::World ? p.position : world.Apply(p.position);
}

void ParticleSystem::GetWorldPositions(std::vector<Vec2>& out) const {
    out.clear();
    Affine2 world = transform().LocalToWorld();
    for (const Particle& p : particles_) out.push_back(WorldPosition(p, world));
}

// Marks the particle as expired instead of erasing it, so the indices stored in pending contacts
// stay right; the next Simulate removes it.
void ParticleSystem::KillParticle(size_t index) {
    if (index < particles_.size()) particles_[index].lifetime = particles_[index].age;
}

void ParticleSystem::SettleParticle(size_t index) {
    // The settled check keeps repeated tests of a resting particle from pushing its end further
    // away.
    if (index >= particles_.size() || particles_[index].settled) return;
    Particle& p = particles_[index];
    p.settled = true;
    p.velocity = {};
    p.angularVelocity = 0;
    // Replaces the remaining life, whether it was longer or shorter. At age 2 with settleSeconds 3
    // the lifetime becomes 5; if it was 10, the life fraction used for fading jumps from 0.2 to
    // 0.4.
    p.lifetime = p.age + collision.settleSeconds;
}

void ParticleSystem::NotifyCollision(size_t particleIndex, GameObject& hit) {
    // Checked again at delivery, since a reaction to an earlier contact may have cleared the
    // particles or switched collision off.
    if (collision.enabled && collision.onParticleCollision && particleIndex < particles_.size())
        collision.onParticleCollision(*this, particleIndex, hit);
}

Bounds ParticleSystem::bounds() const {
    Bounds b;
    Affine2 world = transform().LocalToWorld();
    // Local particles grow with their object. The root of the determinant gives the scale as one
    // number: an object scaled by 2 has determinant 4, so 2.
    float scale = main.simulationSpace == SimulationSpace::Local
                      ? std::sqrt(std::fabs(world.Determinant()))
                      : 1.0f;
    for (const Particle& p : particles_) {
        Vec2 c = WorldPosition(p, world);
        // A rotated quad reaches at most half its diagonal from the centre.
        float reach = p.startSize * scale * 0.7072f;
        b.Encapsulate(c - Vec2{reach, reach});
        b.Encapsulate(c + Vec2{reach, reach});
    }
    return b;
}

Bounds ParticleSystem::drawnBounds() const {
    // The size bound of the whole system: particles are cheap to draw.
    Bounds b;
    if (particles_.empty()) return b;
    // Uses the same matrix as EmitGeometry, so culling judges the particles where they are drawn.
    Affine2 world = transform().RenderMatrix();
    for (const Particle& p : particles_) b.Encapsulate(WorldPosition(p, world));
    float maxSize = 0;
    for (const Particle& p : particles_) maxSize = std::max(maxSize, std::fabs(p.startSize));
    const bool local = main.simulationSpace == SimulationSpace::Local;
    float reach = maxSize * (local ? std::sqrt(std::fabs(world.Determinant())) : 1.0f);
    b.Encapsulate(b.min() - Vec2{reach, reach});
    b.Encapsulate(b.max() + Vec2{reach, reach});
    return b;
}

bool ParticleSystem::EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) {
    if (particles_.empty()) return false;
    const SpritePtr& picture = sprite ? sprite : DefaultDot();
    state.texture = picture->texture().get();
    const auto& uv = picture->uv();
    const bool local = main.simulationSpace == SimulationSpace::Local;
    Affine2 world = transform().RenderMatrix();
    if (!context.Visible(drawnBounds())) return false;

    uint32_t base = 0;
    SpriteVertex* v = list.Begin(state, static_cast<uint32_t>(4 * particles_.size()), base);
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        float t = Clamp01(p.age / p.lifetime);
        float size =
            p.startSize * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.0f);
        Color c = p.startColor;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(t);
        float h = size * 0.5f;
        // Top left, top right, bottom left, bottom right. The sprite's uv is read with the same
        // index k, so the two orders must agree.
        const Vec2 corners[4] = {{-h, h}, {h, h}, {-h, -h}, {h, -h}};
        for (int k = 0; k < 4; ++k) {
            Vec2 offset = Rotate(corners[k], p.rotation);
            // The quad turns about its own centre first; only local particles then take on the
            // object's placement and scale.
            Vec2 position = local ? world.Apply(p.position + offset) : p.position + offset;
            v[4 * i + static_cast<size_t>(k)] = {position, uv[static_cast<size_t>(k)], c, {}};
        }
    }
    context.SetMaskUv(v, 4 * particles_.size());
    for (uint32_t i = 0; i < particles_.size(); ++i) list.AddQuad(base + 4 * i);
    return true;
}

}  // namespace qb
