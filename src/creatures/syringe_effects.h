// The syringe effects that act once through a whole-body operation, most of them after a
// short delay that lets the needle settle (game seconds from the moment the effect is enabled
// on the pierced part):
//   AdrenalineSyringe      at once    every part's later damage is divided by damageDivider
//   BoneRemovalSyringe     1 s        every joint breaks, every part dies, one break sound
//   FreezingSyringe        0.5 s      joints locked at their angles, balance weakened
//   HealingSyringe         1 or 2 s   full health, revival and mended joints along the body
//   InvulnerabilitySyringe 0.1 s      the first set protection for every connected part
//   PoisonSyringe          1 or 2 s   150 damage to every part (through the damage divider)
//   RegenerationSyringe    at once    skin restored pixel by pixel, then full health
//   SeparatingSyringe      0.5 s      the part's own joint tears (wound, death, break sound)
// Each does nothing on an object without the component it needs, so the one on the syringe
// item stays inert. Enabling one again (a part deactivated and back) acts again.
#pragma once

#include "creatures/syringe_effect.h"
#include "platform/core/sequence.h"

namespace qb {

class AdrenalineSyringe : public SyringeEffect {
    QB_COMPONENT(AdrenalineSyringe)
  public:
    // --- Template settings (not saved) ---
    float damageDivider = 1.5f;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;
};

class BoneRemovalSyringe : public SyringeEffect {
    QB_COMPONENT(BoneRemovalSyringe)
  public:
    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

class FreezingSyringe : public SyringeEffect {
    QB_COMPONENT(FreezingSyringe)
  public:
    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

class HealingSyringe : public SyringeEffect {
    QB_COMPONENT(HealingSyringe)
  public:
    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

class InvulnerabilitySyringe : public SyringeEffect {
    QB_COMPONENT(InvulnerabilitySyringe)
  public:
    // --- Template settings (not saved): only the first one set counts ---
    bool isImmortality = false;
    bool isUnderwaterBreathing = false;
    bool isFireproof = false;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

class PoisonSyringe : public SyringeEffect {
    QB_COMPONENT(PoisonSyringe)
  public:
    static constexpr float kPoisonDamage = 150;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

class RegenerationSyringe : public SyringeEffect {
    QB_COMPONENT(RegenerationSyringe)
  public:
    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;
};

class SeparatingSyringe : public SyringeEffect {
    QB_COMPONENT(SeparatingSyringe)
  public:
    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

  private:
    Sequence Act();
};

}  // namespace qb
