// B2Owner<T>: the one owner of a Box2D body, fixture or joint created by a component. Ending
// the owner destroys the Box2D object. A copy owns nothing, so a cloned component builds its
// own body, fixtures or joint. When Box2D destroys a fixture or joint together with its body,
// the module's destruction listener calls Release() first, so nothing is freed twice.
// Only forward declarations of Box2D appear here; game code never sees Box2D types.
#pragma once

#include <utility>

class b2Body;
class b2Fixture;
class b2Joint;

namespace qb {

void DestroyBox2DObject(b2Body* body);
void DestroyBox2DObject(b2Fixture* fixture);
void DestroyBox2DObject(b2Joint* joint);

template <class T>
class B2Owner {
  public:
    B2Owner() = default;
    explicit B2Owner(T* object) : object_(object) {}
    B2Owner(const B2Owner&) {}  // a copy owns nothing
    B2Owner& operator=(const B2Owner&) = delete;
    B2Owner(B2Owner&& o) noexcept : object_(std::exchange(o.object_, nullptr)) {}
    B2Owner& operator=(B2Owner&& o) noexcept {
        if (this != &o) {
            Reset();
            object_ = std::exchange(o.object_, nullptr);
        }
        return *this;
    }
    ~B2Owner() { Reset(); }

    T* Get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Destroys the owned object, if any.
    void Reset() {
        if (object_) DestroyBox2DObject(std::exchange(object_, nullptr));
    }
    // Gives up ownership without destroying (Box2D is destroying it already).
    T* Release() { return std::exchange(object_, nullptr); }

  private:
    T* object_ = nullptr;
};

}  // namespace qb
