#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

/// Whatever a `Ref` can point at: an object, a component or an asset.
class Entity {
 public:
  Entity() = default;
  virtual ~Entity() { CutRefs(); }
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 protected:
  void CutRefs() {
    if (lifeline) *lifeline = nullptr;
  }

 private:
  friend class AnyRef;
  friend class Cloner;

  mutable std::shared_ptr<Entity*> lifeline;
  /// While a tree is being cloned: the copy of this entity.
  mutable Entity* twin = nullptr;
};

/// A `Ref` whose type does not matter.
class AnyRef {
 public:
  AnyRef() = default;
  AnyRef(const Entity* target);

  explicit operator bool() const { return Target() != nullptr; }
  Entity* Target() const { return lifeline ? *lifeline : nullptr; }
  /// True once a target that it had is gone; a reference that never had one is merely empty.
  bool IsLost() const { return lifeline && !*lifeline; }

  /// While a tree is being cloned: moves a reference into that tree over to the copy.
  void FollowClone();

 protected:
  [[noreturn]] static void ThrowGone();

 private:
  std::shared_ptr<Entity*> lifeline;
};

/// A reference that owns nothing and knows when its target is gone: it then tests false, and using it throws.
template <class T>
class Ref : public AnyRef {
 public:
  using Type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(target) {}
  Ref(T& target) : AnyRef(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other) : AnyRef(other) {}

  /// Null when empty or gone.
  T* Get() const { return static_cast<T*>(Target()); }
  T& operator*() const {
    if (!*this) ThrowGone();
    return *Get();
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Target() == other.Target(); }
  bool operator==(const T* other) const { return Get() == other; }
};

}  // namespace engine
