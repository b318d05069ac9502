// VirusSyringe: a virus carried into a creature by a needle. 0.01 s after it is enabled on a
// part it checks that the part is a creature part (an EntityConnection) and notes where the
// virus entered; one game second later it acts on the whole connected body: a knockout of a
// random whole number of seconds, a zombie infection (nothing on a creature that already is
// one) or an acid wound that grows at the entry point and spreads.
//
// Invariants:
// - The entry point is kept as a position in the pierced part's own space, so an injected copy
//   holds no reference into the syringe that carried it.
#pragma once

#include <array>

#include "creatures/syringe_effect.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/sequence.h"

namespace qb {

enum class VirusType : int { Acid = 0, Zombie = 1, Knockout = 2 };

class VirusSyringe : public SyringeEffect {
    QB_COMPONENT(VirusSyringe)
  public:
    VirusSyringe();

    // --- Template settings (not saved) ---
    Ref<GameObject> enterPoint;  // where the virus enters on the syringe; its own place if none
    VirusType virusType = VirusType::Acid;
    std::array<int, 2> knockoutTime{12, 20};  // [min, max) whole seconds

    // The entry in the own part's space, used when there is no enterPoint (an injected copy).
    bool hasLocalEntry = false;
    Vec2 localEntry;

    // The world position where the virus enters: enterPoint, the local entry, or the own place.
    Vec2 EntryPosition() const;

    SyringeEffect& InjectInto(GameObject& part) const override;
    void OnEnable() override;

    static constexpr float kCheckDelay = 0.01f;
    static constexpr float kInjectionSeconds = 1;

  private:
    void CheckConditions();
    Sequence Injection(Vec2 entry);
};

}  // namespace qb
