// BallisticWeaponBehaviour: a gun that fires a physical object, a copy of the `bullet`
// template, instead of tracing a ray. The item's Interactable is bound to Shoot.
//  - Shoot does nothing while the cooldown runs; otherwise it starts the cooldown, plays the
//    shot (particle and a random clip), and puts a copy of `bullet` at the barrel with the gun's
//    rotation, mirrored with the gun (its x-scale times `side`), sent off by an impulse of
//    `force` along the gun's facing, and recorded in the world registry so that undo and
//    clearing the world remove it.
//  - `side` is the gun's local x-scale rounded (halves to even): +1 facing right, -1 facing
//    left. A gun shrunk below half its size has no facing (side 0) and fires nothing.
//  - When the cooldown ends, one of `reloadClips` plays: the gun is ready again.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace qb {

class Animator;
class AudioSource;
class ParticleSystem;

class BallisticWeaponBehaviour : public Component {
    QB_COMPONENT(BallisticWeaponBehaviour)
  public:
    BallisticWeaponBehaviour() = default;

    // --- Template settings (not saved) ---
    std::string bullet;      // template of the fired object
    Ref<GameObject> barrel;  // muzzle point; the gun itself when empty
    Ref<ParticleSystem> shootParticle;
    float force = 0;             // launch impulse, N·s
    float cooldownTime = 0.15f;  // seconds of game time between shots
    std::vector<AudioClip> shootClips;
    std::vector<AudioClip> reloadClips;  // played when the cooldown ends; may be empty

    // --- Runtime (rebuilt on load, never copied) ---
    int side = 0;  // facing of the last shot
    bool isCooldown = false;
    Ref<AudioSource> audioSource;  // the gun's own, found on the first frame
    Ref<Animator> animator;        // optional, found on the first frame
    Ref<GameObject> lastFired;     // the newest copy of `bullet`, while it exists

    // One shot; see the file comment.
    void Shoot();

    void Start() override;

  private:
    Sequence Cooldown();
    void PlayRandom(const std::vector<AudioClip>& clips);
};

}  // namespace qb
