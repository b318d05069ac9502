// The reacting face; see creature_face.h.
#include "creatures/creature_face.h"

#include <cmath>
#include <cstdint>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/living_behaviour.h"
#include "creatures/living_part.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

namespace {

// A number in [0, 1) from a seed and a counter: the same pair always gives the same number.
float Hash01(int seed, int64_t n) {
    uint64_t h = static_cast<uint64_t>(n) * 0x9e3779b97f4a7c15ull ^
                 static_cast<uint64_t>(static_cast<uint32_t>(seed)) * 0xc2b2ae3d27d4eb4full;
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
    return static_cast<float>(h >> 40) / static_cast<float>(1ull << 24);
}

constexpr double kBlinkCycle = 4;       // s: at most one blink in each
constexpr double kBlinkSeconds = 0.15;  // s with the eyes shut
constexpr double kGlanceCycle = 7;      // s: at most one glance in each
constexpr double kGlanceStart = 2;      // s into the cycle
constexpr double kGlanceSeconds = 2.5;  // s the glance is held

}  // namespace

bool CreatureFace::IsBlinking(double t, int seed) {
    const auto cycle = static_cast<int64_t>(std::floor(t / kBlinkCycle));
    const double into = t - static_cast<double>(cycle) * kBlinkCycle;
    const double start = Hash01(seed, cycle) * (kBlinkCycle - kBlinkSeconds);
    return into >= start && into < start + kBlinkSeconds;
}

Vec2 CreatureFace::GlanceAt(double t, int seed) {
    const auto cycle = static_cast<int64_t>(std::floor(t / kGlanceCycle));
    const double into = t - static_cast<double>(cycle) * kGlanceCycle;
    if (into < kGlanceStart || into >= kGlanceStart + kGlanceSeconds) return {};
    // Half the cycles look ahead all along; the rest glance back or up.
    const float pick = Hash01(seed + 7919, cycle);
    if (pick < 0.5f) return {};
    return pick < 0.75f ? Vec2{-1, 0} : Vec2{0, 1};
}

FaceExpression CreatureFace::Choose(const FaceState& state) const {
    if (state.dead) return FaceExpression::Dead;
    if (state.knockedOut) return FaceExpression::Dizzy;
    if (state.hurting) return FaceExpression::Pain;
    if (state.emote >= 0 && state.emote < static_cast<int>(emoteFaces.size()) &&
        emoteFaces[static_cast<size_t>(state.emote)] != FaceExpression::Calm)
        return emoteFaces[static_cast<size_t>(state.emote)];
    return state.blinking ? FaceExpression::Blink : FaceExpression::Calm;
}

void CreatureFace::Start() {
    if (SpriteRenderer* r = renderer.Get()) r->sprite = pictures[static_cast<size_t>(shown)];
}

FaceState CreatureFace::ReadState(double now) {
    FaceState state;
    if (const LivingBehaviour* living = head.Get()) state.dead = living->isDead;
    HumanoidBehaviour* human = humanoid.Get();
    if (human) {
        if (const LivingPart* main = human->mainLivingPart.Get())
            state.knockedOut = main->isKnockout;
        if (const HumanoidEmoteController* emotes = human->emoteController.Get())
            if (emotes->currentEmote.Get()) state.emote = emotes->currentEmoteID;
        // The parts' lives are looked up once (again when the list of parts changes), so a
        // frame reads one component per part.
        if (partLives_.empty() || partLivesOf_ != human->bodyPartsBeh.size()) {
            partLives_.clear();
            for (const Ref<LivingPart>& part : human->bodyPartsBeh) {
                const LivingPart* p = part.Get();
                partLives_.push_back({part, p ? p->living() : nullptr});
            }
            partLivesOf_ = human->bodyPartsBeh.size();
        }
        float health = 0;
        for (PartLife& life : partLives_) {
            LivingBehaviour* living = life.living.Get();
            if (!living) {
                // Gone, or never found: ask the part again, as every frame did before.
                const LivingPart* p = life.part.Get();
                living = p ? p->living() : nullptr;
                life.living = living;
            } else if (!life.part) {
                continue;  // the part itself is gone: its life no longer counts
            }
            if (living) health += living->health;
        }
        // A loss of more than a scratch winces; healing and regrowth do not.
        if (lastHealth_ >= 0 && health < lastHealth_ - 0.5f) hurtUntil_ = now + painSeconds;
        lastHealth_ = health;
    }
    state.hurting = now < hurtUntil_;
    state.blinking = IsBlinking(now, gameObject().number());
    return state;
}

void CreatureFace::Show(FaceExpression expression) {
    if (expression == shown) return;
    shown = expression;
    if (SpriteRenderer* r = renderer.Get()) r->sprite = pictures[static_cast<size_t>(expression)];
}

void CreatureFace::Update() {
    const double now = scene().time().time();
    const FaceExpression expression = Choose(ReadState(now));
    Show(expression);
    // Only the resting face glances: a hurt or dead one looks where the head points.
    const bool resting = expression == FaceExpression::Calm || expression == FaceExpression::Blink;
    const Vec2 glance = resting ? GlanceAt(now, gameObject().number()) : Vec2{};
    if (glance.x != glance_.x || glance.y != glance_.y) {
        glance_ = glance;
        transform().SetLocalPosition({glance.x / pixelsPerUnit, glance.y / pixelsPerUnit});
    }
}

}  // namespace qb
