// SceneService<T>: base of the scene-wide services (SpawnManager, ActionManager, ...). The
// service publishes itself in the static T::Instance when it wakes and clears it when it is
// destroyed, so Instance is null between scenes. Services that must stay unique set
// destroyDuplicates, and a later copy then destroys its own object.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace qb {

template <class T>
class SceneService : public Component {
  public:
    static inline T* Instance = nullptr;

    void Awake() override {
        if (Instance && Instance != this && destroyDuplicates) {
            scene().Destroy(gameObject());
            return;
        }
        Instance = static_cast<T*>(this);
        OnServiceAwake();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
        OnServiceDestroy();
    }

  protected:
    virtual void OnServiceAwake() {}
    virtual void OnServiceDestroy() {}
    bool destroyDuplicates = false;
};

}  // namespace qb
