// Clip-on attachments and the gun's side of fitting them; see weapon_attachment_behaviour.h.
#include "weapons/weapon_attachment_behaviour.h"

#include <algorithm>

#include "platform/core/scene.h"
#include "platform/physics/physics_world.h"
#include "tools/context_button.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {

// Moves an attachment between loose and fitted, changing both its own state and the gun's lists.
// Fitting starts with a contact: OnCollisionEnter looks for a gun and hands itself to
// SetAttachment, which either refuses before changing anything or parents the part and records it.
// From then on Update pulls the part back to its mount. Freeing starts from a context-menu entry
// that calls DetachAttachment, which undoes the fitting and ends by starting the cooldown that
// OnCollisionEnter checks.
constexpr int kLooseLayer = 0;

// Writing the field alone does not tell the physics world, so every layer change here goes through
// this helper.
void SetLayer(GameObject& object, int layer) {
    object.layer = layer;
    object.scene().System<PhysicsWorld>().OnLayerChanged(object);
}

void Stop(Rigidbody& body) {
    body.SetVelocity({});
    body.SetAngularVelocity(0);
}

}  // namespace

// --- The gun's side --------------------------------------------------------------------------

void WeaponBehaviour::SetAttachment(WeaponAttachmentBehaviour& attachment) {
    // Refusals come before the first write, so a part turned away stays loose and untouched.
    if (std::find(attachmentTypes.begin(), attachmentTypes.end(), attachment.attachmentType) !=
        attachmentTypes.end())
        return;
    auto mount =
        std::find_if(supportedAttachments.begin(), supportedAttachments.end(),
                     [&](const SupportedAttachment& s) { return s.id == attachment.attachmentId; });
    if (mount == supportedAttachments.end()) return;

    // A mount entry without an object falls back to the gun itself. attachedTransform is therefore
    // set either way, which Update needs, since it does nothing without a mount.
    GameObject* mountObject = mount->transform.Get();
    Transform& mountPoint = mountObject ? mountObject->transform() : tr();
    attachment.attachedTransform = mountObject ? mountObject : &gameObject();
    // Read from the object, not the caches: an attachment fitted while its scene is still being
    // built has not woken up yet.
    if (auto* pb = attachment.gameObject().GetComponent<PhysicalBehaviour>())
        pb->parent = &gameObject();
    // Listeners run with isAttached already true, but before the part is parented and before the
    // gun's lists and ammoType change.
    attachment.isAttached = true;
    attachment.onAttached.Invoke();

    Transform& t = attachment.transform();
    t.SetPositionAndRotation(mountPoint.position(), tr().rotation());
    t.SetParent(&tr(), true);
    // Resetting x and y to 1 after parenting makes the part take the gun's own scale, so it is
    // mirrored along with a gun whose x-scale is negative.
    const Vec3 scale = t.localScale();
    t.SetLocalScale({1, 1, scale.z});
    SetLayer(attachment.gameObject(), kAttachmentLayer);
    if (auto* body = attachment.gameObject().GetComponent<Rigidbody>()) {
        Stop(*body);
        body->SetBodyType(BodyType::Kinematic);
    }

    if (attachment.attachmentType == AttachmentType::Ammo) ammoType = attachment.ammoType;
    // Both lists grow together; DetachAttachment relies on equal indices.
    attachmentTypes.push_back(attachment.attachmentType);
    attachments.emplace_back(&attachment);
}

void WeaponBehaviour::DetachAttachment(WeaponAttachmentBehaviour& attachment) {
    // This search is also the guard: a part the gun no longer lists, as when a menu entry is used
    // twice, leaves everything unchanged.
    auto fitted = std::find_if(
        attachments.begin(), attachments.end(),
        [&](const Ref<WeaponAttachmentBehaviour>& a) { return a.Get() == &attachment; });
    if (fitted == attachments.end()) return;

    attachment.transform().SetParent(nullptr, true);
    SetLayer(attachment.gameObject(), kLooseLayer);
    if (Rigidbody* body = attachment._rigidbody.Get()) body->SetBodyType(BodyType::Dynamic);
    attachment.attachedTransform = nullptr;
    attachment.isAttached = false;
    if (attachment.attachmentType == AttachmentType::Ammo) ammoType = AmmoType::Default;
    // The index comes from `fitted`, so the kind must go before attachments.erase invalidates that
    // iterator. For the second fitted part the index is 1, which removes attachmentTypes[1].
    attachmentTypes.erase(attachmentTypes.begin() + (fitted - attachments.begin()));
    attachments.erase(fitted);
    attachment.onDetached.Invoke();
    if (PhysicalBehaviour* pb = attachment.physicalBehaviour.Get()) pb->parent = nullptr;
    // isAttached is false by now, so the cooldown alone keeps the next contact from fitting the
    // part again.
    attachment.AttachCooldown();
}

void WeaponBehaviour::AddDetachButtons() {
    for (const auto& fitted : attachments) {
        WeaponAttachmentBehaviour* attachment = fitted.Get();
        if (!attachment) continue;
        // The entry may be chosen after the gun or part is gone, so the callback holds Refs and
        // resolves them when it runs.
        Ref<WeaponBehaviour> gun = this;
        Ref<WeaponAttachmentBehaviour> part = attachment;
        ContextButton::Create(
            "Detach " + attachment->attachmentName,
            [gun, part] {
                WeaponBehaviour* g = gun.Get();
                WeaponAttachmentBehaviour* a = part.Get();
                if (g && a) g->DetachAttachment(*a);
            },
            ContextButton::kDefaultPosition);
    }
}

// --- The attachment --------------------------------------------------------------------------

void WeaponAttachmentBehaviour::Awake() {
    physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    _rigidbody = gameObject().GetComponent<Rigidbody>();
    isCooldown = false;  // a copy made mid-cooldown has no cooldown sequence
}

void WeaponAttachmentBehaviour::OnDisable() {
    isCooldown = false;  // its cooldown sequence ends with it
}

void WeaponAttachmentBehaviour::Start() {
    // One found on the attachment layer with no gun to sit on (restored loose) starts free.
    if (!isAttached && gameObject().layer == kAttachmentLayer) SetLayer(gameObject(), kLooseLayer);
}

void WeaponAttachmentBehaviour::Update() {
    if (!isAttached) return;
    GameObject* mount = attachedTransform.Get();
    if (!mount) return;
    // A dragged part follows the drag; once released, the next Update returns it to the mount.
    if (PhysicalBehaviour* pb = physicalBehaviour.Get(); pb && pb->isDragged) return;
    const Vec2 target = mount->transform().position();
    // The limit is a squared distance: 1e-10 means 0.00001 units, so a part already in place is
    // not rewritten each frame.
    if ((transform().position() - target).LengthSquared() < 1e-10f) return;
    if (Rigidbody* body = _rigidbody.Get()) Stop(*body);
    transform().SetLocalRotation(0);
    transform().SetPosition(target);
}

void WeaponAttachmentBehaviour::OnCollisionEnter(const Collision& collision) {
    if (isAttached || isCooldown) return;
    GameObject* other = collision.gameObject.Get();
    if (!other) return;
    WeaponBehaviour* weapon = other->GetComponent<WeaponBehaviour>();
    // The collider may sit on a child of the gun, so the object owning the rigidbody is tried
    // next.
    if (!weapon)
        if (Component* body = collision.rigidbody.Get())
            weapon = body->gameObject().GetComponent<WeaponBehaviour>();
    if (weapon) weapon->SetAttachment(*this);
}

WeaponBehaviour* WeaponAttachmentBehaviour::AttachedWeapon() const {
    // The flag is tested first because a loose part may still have some other parent.
    if (!isAttached) return nullptr;
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<WeaponBehaviour>() : nullptr;
}

void WeaponAttachmentBehaviour::AttachCooldown() {
    StartSequence(CooldownSequence());
}

Sequence WeaponAttachmentBehaviour::CooldownSequence() {
    isCooldown = true;
    co_await WaitSeconds{kAttachCooldownSeconds};
    isCooldown = false;
}

}  // namespace qb
