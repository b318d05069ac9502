// Fire effects; see flame_effect.h.
#include "content/items/flame_effect.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/render/light_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void FlameEffect::Start() {
    phase_ = scene().random().Range(0.0f, 100.0f);
    if (fitToParent) FitToParent();
    if (AudioSource* source = crackle.Get()) {
        // Many fires together should not crackle in step.
        source->pitch = scene().random().Range(0.9f, 1.1f);
        source->Play();
        source->SetTime(scene().random().Range(0.0f, 1.5f));
    }
}

void FlameEffect::FitToParent() {
    Transform* parent = transform().parent();
    const SpriteRenderer* sprite =
        parent ? parent->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (!sprite) return;
    const Bounds local = sprite->localBounds();
    const Vec3 scale = parent->localScale();
    // The effect sits at the parent's origin; its box covers the picture, scaled like it.
    const Vec2 size{std::fabs(local.size().x * scale.x), std::fabs(local.size().y * scale.y)};
    transform().SetLocalPosition(local.center);
    for (auto& ref : fitted) {
        ParticleSystem* emitter = ref.Get();
        if (!emitter) continue;
        emitter->shape.shape = EmitterShape::Box;
        emitter->shape.boxSize = size * 0.85f;
        // A long plank burns with more flame than a torch, not with thinner flame.
        emitter->emission.rateOverTime *= std::max(1.0f, std::max(size.x, size.y));
    }
    if (Light2D* glow = light.Get()) {
        if (auto* point = dynamic_cast<PointLight2D*>(glow))
            point->outerRadius *= std::clamp(std::max(size.x, size.y), 1.0f, 1.6f);
    }
}

void FlameEffect::OnEnable() {
    scene().System<FlameLights>().Add(*this);
}
void FlameEffect::OnDisable() {
    scene().System<FlameLights>().Remove(*this);
}

void FlameLights::OnFrameEnd() {
    shining_.clear();
    for (FlameEffect* flame : flames_) {
        Light2D* glow = flame->light.Get();
        if (!glow) continue;
        const Vec2 at = glow->transform().position();
        FlameEffect* near = nullptr;
        for (FlameEffect* other : shining_) {
            if ((other->light->transform().position() - at).LengthSquared() <
                kShareDistance * kShareDistance) {
                near = other;
                break;
            }
        }
        flame->shared_ = 0;
        if (near)
            ++near->shared_;
        else
            shining_.push_back(flame);
        if (glow->enabled() != (near == nullptr)) glow->SetEnabled(near == nullptr);
    }
}

void FlameEffect::Update() {
    Light2D* glow = light.Get();
    if (!glow) return;
    phase_ += scene().time().deltaTime();
    // Two unrelated waves and a little noise: a flame never pulses regularly.
    const float wave = 0.55f * std::sin(phase_ * 11.0f) + 0.35f * std::sin(phase_ * 23.7f + 1.3f);
    const float jitter = scene().random().Range(-0.1f, 0.1f);
    // A light standing for several fires burns a little brighter, never blinding.
    const float crowd = 1.0f + 0.15f * static_cast<float>(std::min(shared_, 4));
    glow->intensity = baseIntensity * crowd * (1.0f + flickerAmount * (wave + jitter));
}

}  // namespace qb
