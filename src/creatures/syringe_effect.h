// SyringeEffect: what a syringe's needle carries into a creature. The effect lives as a
// component on the syringe item, where it finds no creature parts and does nothing; a piercing
// injects it by adding a fresh component of the same type to the pierced part, with the
// settings copied by value, and that copy acts as soon as it is enabled there.
//
// Invariants:
// - An injected copy never refers to the syringe or its template: it keeps working after the
//   syringe is gone.
// - An effect acts only on an object carrying the creature component it needs (EntityConnection
//   or LivingPart); anywhere else it stays inert.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

class EntityConnection;
class LivingBehaviour;
class LivingPart;

class SyringeEffect : public Component {
  public:
    // Adds a fresh component of this effect's type to `part` with this effect's settings copied
    // into it; the copy wakes and acts once the settings are in place. Returns the copy.
    virtual SyringeEffect& InjectInto(GameObject& part) const = 0;

  protected:
    // The new effect of type T on `part`, woken only after `copySettings(T&)` filled it in.
    template <class T, class F>
    static T& AddInjected(GameObject& part, F&& copySettings) {
        T* added = nullptr;
        {
            Scene::BuildScope build(part.scene());
            added = &part.AddComponent<T>();
            copySettings(*added);
        }
        return *added;
    }

    // The pierced part's EntityConnection, or nullptr (the syringe item itself has none).
    EntityConnection* Connection() const;
    // The pierced part's LivingPart, or nullptr.
    LivingPart* Part() const;
    // The living state of every body part of the creature this part belongs to, in the
    // creature's order; just this part's when it belongs to no creature.
    std::vector<LivingBehaviour*> CreatureParts() const;
};

}  // namespace qb
