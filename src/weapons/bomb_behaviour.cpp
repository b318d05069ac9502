#include "weapons/bomb_behaviour.h"

namespace qb {

void BombBehaviour::Interact() {}
void BombBehaviour::Explosive() {}
void BombBehaviour::UpdateTimerValue() {}
void BombBehaviour::UpdateTimerDisplay() {}
std::string BombBehaviour::FormatTimer(int) {
    return {};
}
void BombBehaviour::HandleHit(const std::optional<RaycastHit>&, Transform*, PhysicalBehaviour&,
                              Vec2, float) {}
void BombBehaviour::CheckHitTriggers(std::optional<RaycastHit>&, Transform*&, Vec2, float) {}
void BombBehaviour::PushBody(PhysicalBehaviour&, Vec2, Vec2, float) {}
std::optional<RaycastHit> BombBehaviour::RayHit(Vec2, Vec2, float) {
    return std::nullopt;
}
void BombBehaviour::GetCollider() {}
float BombBehaviour::ScaleDamage(float base, float) {
    return base;
}
void BombBehaviour::Awake() {}
void BombBehaviour::OnCollisionEnter(const Collision&) {}
Sequence BombBehaviour::Fuse() {
    co_return;
}
Sequence BombBehaviour::Countdown() {
    co_return;
}

}  // namespace qb
