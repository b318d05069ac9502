// Ref<T>: a weak, generation-checked handle to a game object or component. Get() returns
// nullptr once the target is destroyed, so "the object no longer exists" is a check, never a
// crash. Refs copied while a live object is being cloned register themselves with the active
// CloneRemap, which afterwards points every Ref that aimed inside the original tree at the
// matching copy.
#pragma once

#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace qb {

class RefBase;

// Collects Refs copied during one clone and rewrites them once the copy is complete.
class CloneRemap {
  public:
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    void Map(Handle original, Handle copy) { map_[Key(original)] = copy; }
    // Rewrites every registered Ref that points at a mapped original; ends the registration.
    void Apply();
    static CloneRemap* Active();

  private:
    friend class RefBase;
    static uint64_t Key(Handle h) { return (uint64_t(h.index) << 32) | h.generation; }
    void Register(RefBase* r) { refs_.push_back(r); }
    void Unregister(RefBase* r);
    std::unordered_map<uint64_t, Handle> map_;
    std::vector<RefBase*> refs_;
    CloneRemap* previous_ = nullptr;
    bool applied_ = false;
};

class RefBase {
  public:
    RefBase() = default;
    explicit RefBase(Handle h) : handle_(h) {}
    RefBase(const RefBase& o) : handle_(o.handle_) { Track(); }
    RefBase& operator=(const RefBase& o) {
        handle_ = o.handle_;
        return *this;
    }
    ~RefBase() {
        if (auto* remap = CloneRemap::Active()) remap->Unregister(this);
    }
    Handle handle() const { return handle_; }
    bool IsNull() const { return handle_.IsNull(); }

  protected:
    friend class CloneRemap;
    void Track() {
        if (auto* remap = CloneRemap::Active()) remap->Register(this);
    }
    Handle handle_;
};

template <class T>
class Ref : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target ? target->handle() : Handle{}) {}
    Ref(T& target) : RefBase(target.handle()) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& o) : RefBase(o.handle()) {
        Track();
    }

    // The target, or nullptr when it has been destroyed (or was never set).
    T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return handle_ == o.handle_; }
    bool operator==(const T* p) const { return Get() == p; }
};

}  // namespace qb
