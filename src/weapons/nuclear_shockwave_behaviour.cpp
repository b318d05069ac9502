// The nuclear shockwave; see nuclear_shockwave_behaviour.h.
#include "weapons/nuclear_shockwave_behaviour.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/bomb_behaviour.h"
#include "world/physical_behaviour.h"

namespace qb {

void NuclearShockwaveBehaviour::Start() {
    // Without a renderer the default opacity stays, and Update() then skips the fade but still
    // grows and ends the wave.
    if (SpriteRenderer* renderer = spriteRenderer.Get()) initialOpacity = renderer->color.a;
    startFadingSize = maxSize * 0.5f;
}

void NuclearShockwaveBehaviour::Update() {
    // Growth is linear in game time: at 50 per second, a wave that starts near scale 0 reaches 500
    // after about 10 s.
    const float grow = growthRate * scene().time().deltaTime();
    const Vec3 scale = transform().localScale() + Vec3{grow, grow, grow};
    transform().SetLocalScale(scale);
    if (scale.x >= maxSize) {
        scene().Destroy(gameObject());
        return;
    }
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (renderer && scale.x >= startFadingSize && maxSize > startFadingSize) {
        // With maxSize 500 and fading from 250, scale 375 gives t = 125 / 250 = 0.5, so half the
        // starting opacity is left. The size test above keeps the divisor positive.
        const float t = (scale.x - startFadingSize) / (maxSize - startFadingSize);
        renderer->color.a = initialOpacity * (1 - std::clamp(t, 0.0f, 1.0f));
    }
}

void NuclearShockwaveBehaviour::OnTriggerEnter(const TriggerContact& contact) {
    Component* collider = contact.collider.Get();
    GameObject* other = contact.gameObject.Get();
    if (!collider || !other) return;
    if (std::find(pushed.begin(), pushed.end(), contact.collider) != pushed.end()) return;
    // Recorded before the body lookup, so a collider without a physical body is also handled only
    // once. Entries are colliders, not bodies: a body with two colliders can be pushed twice.
    pushed.push_back(contact.collider);
    auto* body = other->GetComponentInParent<PhysicalBehaviour>();
    if (!body) return;
    const Vec2 at = body->transform().position();
    BombBehaviour::PushBody(*body, at - Vec2{explosionPosition.x, explosionPosition.y}, at,
                            throwForce);
}

}  // namespace qb
