// The hit-scan firearm; see weapon_behaviour.h.
#include "weapons/weapon_behaviour.h"

#include <algorithm>
#include <cmath>

#include "common/settings.h"
#include "creatures/destruction_behaviour.h"
#include "creatures/entity_connection.h"
#include "creatures/hand_behaviour.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_behaviour.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "tools/shake_manager.h"
#include "weapons/gun_effects.h"
#include "weapons/tracer_streak.h"
#include "weapons/weapon_attachment_behaviour.h"
#include "world/hit_particle.h"
#include "world/lumbagable_object.h"
#include "world/physical_behaviour.h"
#include "world/utility.h"

namespace qb {

namespace {

// The rotation (degrees) that turns an effect's up axis along `direction`.
float FacingRotation(Vec2 direction) {
    // atan2 measures from the x axis while the effect points along its y axis, hence the 90
    // degrees taken off: direction (0, 1) gives 0 and (1, 0) gives -90.
    return std::atan2(direction.y, direction.x) * kRadToDeg - 90.0f;
}

// The object a hit stands for: its body's object, else the collider's own.
GameObject* StruckObject(const RaycastHit& hit) {
    if (Transform* t = hit.transform()) return &t->gameObject();
    return hit.gameObject.Get();
}

}  // namespace

const char* AmmoTypeName(AmmoType type) {
    switch (type) {
        case AmmoType::Default:
            return "Default";
        case AmmoType::Incendiary:
            return "Incendiary";
        case AmmoType::Explosive:
            return "Explosive";
        case AmmoType::Tracer:
            return "Tracer";
        case AmmoType::Shock:
            return "Shock";
    }
    // Reached when the value matches no enumerator, which a stored integer can do.
    return "Default";
}

WeaponBehaviour::WeaponBehaviour() {
    tracerPrefab = kTracerTemplate;
    incendiaryPrefab = kIncendiaryHitTemplate;
    explosionPrefab = kExplosiveHitTemplate;
    shockPrefab = kShockHitTemplate;
    // The string is the key for calls by name, so renaming a method in C++ must leave its string
    // unchanged.
    RegisterMethod("Interact", &WeaponBehaviour::Interact);
    RegisterMethod("Shoot", &WeaponBehaviour::Shoot);
    RegisterMethod("PlayReloadSound", &WeaponBehaviour::PlayReloadSound);
    RegisterMethod("PlaySleeveParticle", &WeaponBehaviour::PlaySleeveParticle);
    RegisterMethod("DisableAnimatedParts", &WeaponBehaviour::DisableAnimatedParts);
}

void WeaponBehaviour::Awake() {
    isCooldown = false;  // a copy made mid-cooldown has no cooldown sequence
    animator = gameObject().GetComponent<Animator>();
    rb = gameObject().GetComponent<Rigidbody>();
    if (Camera* camera = Utility::MainCamera(scene())) cameraTransform = &camera->gameObject();
    if (auto* pb = gameObject().GetComponent<PhysicalBehaviour>()) pb->weaponBehaviour = this;
}

void WeaponBehaviour::Start() {
    if (auto* pb = gameObject().GetComponent<PhysicalBehaviour>()) audioSource = pb->audioSource;
    // Used when there is no PhysicalBehaviour or it holds no source. If this finds none either,
    // the gun stays silent, as the sound methods test for null.
    if (!audioSource) audioSource = gameObject().GetComponent<AudioSource>();
}

void WeaponBehaviour::OnDisable() {
    isCooldown = false;  // its cooldown sequence ends with it
}

void WeaponBehaviour::OnDestroy() {
    // Clearing the flag stops each part's Update from following a mount and makes AttachedWeapon
    // return nullptr.
    for (auto& attachment : attachments)
        if (WeaponAttachmentBehaviour* a = attachment.Get()) a->isAttached = false;
}

// --- Firing ------------------------------------------------------------------------------

void WeaponBehaviour::Interact() {
    // An activation during the cooldown is dropped, not queued.
    if (isCooldown) return;
    StartSequence(CooldownSequence());
    Shoot();
}

Sequence WeaponBehaviour::CooldownSequence() {
    isCooldown = true;
    co_await WaitSeconds{cooldown};
    isCooldown = false;
}

float WeaponBehaviour::FacingSign() const {
    // lossyScale includes the parents, so a gun under a mirrored parent counts as facing left. A
    // scale of exactly 0 counts as right.
    return tr().lossyScale().x < 0 ? -1.0f : 1.0f;
}

bool WeaponBehaviour::TracersOn() const {
    return ammoType == AmmoType::Tracer || Settings::isTracerAmmoByDefault;
}

Vec2 WeaponBehaviour::BarrelPosition() const {
    if (GameObject* muzzle = barrel.Get()) return muzzle->transform().position();
    return tr().position();
}

int WeaponBehaviour::GetSpreadAngle() {
    return scene().random().Range(-maxSpreadAngle, maxSpreadAngle);
}

Vec2 WeaponBehaviour::ShotDirection(int spreadAngle) const {
    // The sign negates the whole rotated vector, not only x, so a left-facing shot runs exactly
    // opposite to the rotated right axis.
    return Rotate(tr().right(), static_cast<float>(spreadAngle)) * FacingSign();
}

std::vector<RaycastHit> WeaponBehaviour::RayHit() {
    // A gun without spread makes no draw here, so it does not advance the scene's random sequence.
    const int angle = maxSpreadAngle > 0 ? GetSpreadAngle() : 0;
    return scene().System<PhysicsWorld>().RaycastAll(BarrelPosition(), ShotDirection(angle),
                                                     distance, kAllLayers, QueryTriggers::Include);
}

void WeaponBehaviour::Shoot() {
    if (ParticleSystem* flash = shootParticle.Get()) flash->Play();
    MakeSound();
    if (ShakeManager* shake = ShakeManager::Instance)
        shake->Shake(shakeIntensity, shakeDuration, true, tr().position());

    // Read once, so all pellets of one activation agree on whether they leave streaks.
    const bool tracers = TracersOn();
    struckThisShot.clear();
    for (int pellet = 0; pellet < bulletsCount; ++pellet) FirePellet(tracers);
    // Emptied again after the pellets so that no address outlives the activation; a later object
    // could be created at the same address and be taken for one already struck.
    struckThisShot.clear();

    Recoil();
    if (isAnimating)
        if (Animator* a = animator.Get()) a->SetTrigger("Shoot");
    onShoot.Invoke();
}

void WeaponBehaviour::FirePellet(bool tracers) {
    const std::vector<RaycastHit> hits = RayHit();
    // reach, power and passed belong to this pellet alone. StrikeHit changes them by reference, so
    // what one object costs carries over to the next object but not to the next pellet.
    float reach = lumbagoDistance;
    float power = lumbagoForce;
    int passed = 0;

    // A shot that meets nothing but the gun (and what a shot never strikes) still shows its
    // streak, to full range.
    if (tracers && std::none_of(hits.begin(), hits.end(),
                                [this](const RaycastHit& h) { return Strikes(h); })) {
        const int angle = maxSpreadAngle > 0 ? GetSpreadAngle() : 0;
        Vec2 direction = ShotDirection(angle);
        // A gun scaled to nothing has no direction; the zero vector then ends the streak at the
        // barrel instead of dividing by zero.
        direction = direction.Length() > 1e-5f ? direction.Normalized() : Vec2{};
        SpawnTracer(BarrelPosition() + direction * distance);
    }

    for (const RaycastHit& hit : hits) {
        // A skipped hit costs the pellet neither power nor reach and does not count as passed.
        if (!Strikes(hit)) continue;
        if (!StrikeHit(hit, tracers, reach, power, passed)) return;
    }
}

bool WeaponBehaviour::Strikes(const RaycastHit& hit) const {
    GameObject* object = hit.gameObject.Get();
    if (!object) return false;
    if (const Collider* collider = hit.collider.Get(); collider && collider->isTrigger())
        return false;
    // The gun's own colliders, on its object or on children of its body.
    GameObject* struck = StruckObject(hit);
    // Both objects are compared because a collider on a child has its own object while its body
    // belongs to the gun.
    if (object->layer == kAttachmentLayer || object == &gameObject() || struck == &gameObject())
        return false;
    // The collider goes only with the first test, which is enough to match clothes; the second
    // asks just whether the body's object is the holder's.
    return !IsHoldersOwn(*object, hit.collider.Get()) &&
           !(struck && IsHoldersOwn(*struck, nullptr));
}

bool WeaponBehaviour::IsHoldersOwn(GameObject& object, const Collider* collider) const {
    const HandBehaviour* hand = grabbingHand.Get();
    HumanoidBehaviour* holder = hand ? hand->Holder() : nullptr;
    // Without a hand, or with a hand that has no holder, no creature is spared.
    if (!holder) return false;
    if (HumanoidBehaviour::Of(object) == holder) return true;
    // Clothes are matched by collider, which covers garments whose object does not resolve to the
    // holder.
    for (const Ref<Collider>& cloth : holder->wearedClothesColliders)
        if (collider && cloth.Get() == collider) return true;
    return false;
}

bool WeaponBehaviour::StrikeHit(const RaycastHit& hit, bool tracers, float& reach, float& power,
                                int& passed) {
    Scene& world = scene();
    // This runs before the scenery test and for each accepted hit, so a pellet that passes through
    // two objects and stops in a third leaves three effects. Default and Tracer rounds leave none
    // here.
    switch (ammoType) {
        case AmmoType::Incendiary:
            world.Instantiate(incendiaryPrefab, hit.point);
            break;
        case AmmoType::Explosive:
            world.Instantiate(explosionPrefab, hit.point);
            break;
        case AmmoType::Shock:
            world.Instantiate(shockPrefab, hit.point);
            break;
        default:
            break;
    }
    // Each accepted hit gets its own streak from the barrel, not from the previous hit.
    if (tracers) SpawnTracer(hit.point);

    GameObject* struck = StruckObject(hit);
    PhysicalBehaviour* pb = struck ? struck->GetComponent<PhysicalBehaviour>() : nullptr;
    if (!pb) {
        // Scenery: its own effect, and the pellet flies on.
        if (auto* scenery = hit.gameObject->GetComponent<HitParticle>();
            scenery && !scenery->particle.empty())
            world.Instantiate(scenery->particle, hit.point, FacingRotation(hit.normal));
        return true;
    }

    // insert reports true only when the address was not yet in the set, so the first pellet to
    // reach this object gets the full effects. Scenery returned above and is never entered.
    const bool firstStrike = struckThisShot.insert(pb).second;
    pb->Push(pushForce, tr().right() * tr().lossyScale().x);
    // Measured between the centres of the gun and the object, not to the hit point; the
    // penetration test below uses the same value.
    const float d = Distance(tr().position(), pb->transform().position());

    if (DestructionBehaviour* breakable = pb->destruction.Get()) {
        if (breakable->destroyOnShoot) {
            // Deals the whole health at once, with neither the roll nor the multiplier of the
            // other branch.
            breakable->Damage(breakable->destructionHealth, true);
        } else if (destructionDamage.size() >= 2) {
            const float divisor = distance < 1 ? 1.0f : d;
            const float rolled = static_cast<float>(
                world.random().Range(destructionDamage[0], destructionDamage[1]));
            breakable->Damage(rolled / divisor * breakable->hitDamageMultiplier, true);
        }
    }

    if (firstStrike && !pb->hitParticle.empty()) {
        Transform* parent = pb->setHitParticleAsChild ? &pb->transform() : nullptr;
        // A template may be stored inactive, so its copy is switched on here.
        if (GameObject* effect =
                world.Instantiate(pb->hitParticle, hit.point, FacingRotation(hit.normal), parent))
            if (!effect->activeSelf()) effect->SetActive(true);
    }
    // The upper bound of Range is excluded, so the size itself gives a valid index; the emptiness
    // test keeps the list from being indexed without entries.
    if (firstStrike && !pb->hitSounds.empty())
        pb->MakeSound(pb->hitSounds[static_cast<size_t>(
            world.random().Range(0, static_cast<int>(pb->hitSounds.size())))]);

    if (LivingBehaviour* living = pb->living.Get()) {
        WoundCreature(*living, *pb, hit, firstStrike);
        // Shock comes on top of the ordinary damage below, and each takes its own roll from
        // `damage`.
        if (ammoType == AmmoType::Shock)
            if (auto* connection = living->gameObject().GetComponent<EntityConnection>())
                connection->ElectricShock(connection, world.random().Range(8, 15),
                                          world.random().Range(damage[0], damage[1]));
        living->Damage(static_cast<float>(world.random().Range(damage[0], damage[1])), true, true);
    }

    // Penetration: the first object passed costs nothing; each later one spends its strength
    // and shrinks the reach.
    auto* pierceable = pb->lumbagableBehaviour.Get();
    // The cached reference may be unset, so the component is looked up on the struck object before
    // the pellet is stopped for lack of one.
    if (!pierceable) pierceable = struck->GetComponent<LumbagableObject>();
    if (!pierceable || !(d < reach)) return false;
    if (world.random().Range(0, 100) > lumbagoChance) return false;
    // Even the first object, which costs nothing, must not be stronger than the pellet's power. A
    // pellet with no power left stops at an object of strength 0 too.
    if (!(power >= pierceable->strength) || !(power > 0)) return false;
    // With the default power 8, reach 30 and weakening 5, and objects of strength 3, the first
    // leaves both values alone. A second at distance 4 leaves power 5 and reach 30 / 5 - 4 = 2, so
    // a third at distance 5 is out of reach and ends the flight.
    if (passed > 0) {
        power -= pierceable->strength;
        reach = reach / lumbagoDistanceWeakening - d;
    }
    ++passed;
    return true;
}

void WeaponBehaviour::WoundCreature(LivingBehaviour& living, PhysicalBehaviour& pb,
                                    const RaycastHit& hit, bool firstStrike) {
    Random& random = scene().random();
    const int r = random.Range(0, static_cast<int>(radius.size()));
    WoundBehaviour* wounds = living.woundBehaviour.Get();
    // This return skips the paint, the clothes decal, the critical roll and the bursts. The caller
    // still applies its damage afterwards.
    if (!createWound || !wounds || !wounds->isGoreEnabled || wounds->isBoneOpened) return;
    // A gun with no wound sizes cannot paint one; the rest of the hit still applies. The first
    // pellet on a part also paints the parts touching the point; later pellets of the same
    // activation paint the struck part alone, sparing a query of the world per pellet.
    if (!radius.empty())
        wounds->CreateWound(hit.point, radius[static_cast<size_t>(r)], WoundType::Wound,
                            firstStrike, nullptr, 0.2f, 0.55f);
    if (firstStrike) wounds->CreateParticle(Vec3(hit.point), hit.normal, 0);
    // Clothes are marked for every pellet, unlike the bursts.
    Utility::SetDecalOnClothes(pb, hit.point);
    if (criticalShot) {
        const int roll = random.Range(0, 100);
        // The threshold is rolled as well: with criticalChance {10, 30} it lies in 10..30, and a
        // threshold of 25 succeeds for rolls 0..25.
        const int threshold = random.Range(criticalChance[0], criticalChance[1] + 1);
        if (threshold >= roll && !criticalShotRadius.empty()) {
            const int k = random.Range(0, static_cast<int>(criticalShotRadius.size()));
            StartSequence(CriticalShot(&living, hit.point, k));
        }
    }
    if (firstStrike) living.SpawnHitParticle(hit.point, FacingRotation(hit.normal));
}

// The parameters are taken by value because the sequence outlives the call; a reference to the
// caller's hit would dangle after the wait.
Sequence WeaponBehaviour::CriticalShot(Ref<LivingBehaviour> living, Vec2 hitPoint,
                                       int randomRadius) {
    co_await WaitRealSeconds{kCriticalDelaySeconds};
    // The creature may be gone after the wait, so the Ref is resolved only now.
    LivingBehaviour* part = living.Get();
    if (!part) co_return;
    WoundBehaviour* wounds = part->woundBehaviour.Get();
    // The index was drawn before the wait, so it is checked again against the list as it stands
    // now.
    if (!wounds || randomRadius >= static_cast<int>(criticalShotRadius.size())) co_return;
    const float alpha = scene().random().Range(criticalAlphaLost[0], criticalAlphaLost[1]);
    wounds->CreateWound(hitPoint, criticalShotRadius[static_cast<size_t>(randomRadius)],
                        WoundType::Critical, false, nullptr, 0.2f, alpha);
}

void WeaponBehaviour::Recoil() {
    Rigidbody* body = rb.Get();
    if (!body) return;
    // The rounded scale sets both the side and the strength of the kick. A local x-scale of 0.5
    // rounds to 0 and gives no recoil, 1.4 counts as 1, and -1 reverses both impulses.
    const float s = RoundHalfEven(tr().localScale().x);
    if (s == 0) return;
    body->AddImpulse(-(tr().right() * recoilForce * s));
    // With the defaults and s = 1 this is 500 * 0.1 = 50. The sign follows s, so a mirrored gun
    // turns the mirrored way.
    body->AddTorqueImpulse(recoilForce * recoilTurn * s);
}

void WeaponBehaviour::SpawnTracer(Vec2 hitPoint) {
    if (scene().time().timeScale == 0) return;
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the method.
    const std::string& streakTemplate =
        tracerPrefab.empty() ? std::string(kTracerTemplate) : tracerPrefab;
    // Read once, so the streak is placed exactly where its flight begins.
    const Vec2 from = BarrelPosition();
    GameObject* streak = scene().Instantiate(streakTemplate, from);
    if (!streak) return;
    auto* flight = streak->GetComponent<TracerStreak>();
    // A template without the component gets one here; without it nothing in this method would move
    // or remove the streak.
    if (!flight) flight = &streak->AddComponent<TracerStreak>();
    flight->Fly(from, hitPoint);
}

// --- Sounds, particles, parts ------------------------------------------------------------

void WeaponBehaviour::MakeSound() {
    AudioSource* source = audioSource.Get();
    // Leaving on an empty list also keeps the draw below from indexing a clip that does not exist.
    if (!source || audioClips.empty()) return;
    const int i = scene().random().Range(0, static_cast<int>(audioClips.size()));
    source->PlayOneShot(audioClips[static_cast<size_t>(i)]);
}

void WeaponBehaviour::PlayReloadSound() {
    if (AudioSource* source = audioSource.Get()) source->PlayOneShot(reloadSound);
}

void WeaponBehaviour::PlaySleeveParticle() {
    if (ParticleSystem* cases = sleeveParticle.Get()) cases->Play();
}

void WeaponBehaviour::DisableAnimatedParts() {
    // Parts that no longer exist are skipped, and the list is kept as it is.
    for (auto& part : animatedParts)
        if (GameObject* o = part.Get()) o->SetActive(false);
}

}  // namespace qb
