#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/scene/ref.h"

namespace engine {

/// Something to call later: `{this, &Class::Operation}`, `{this, lambda}`, a static operation or a bare lambda.
///
/// When its owner is an object, a component or an asset that is gone, calling it does nothing. Two listeners are equal
/// when they were made from the same owner and the same operation; one made from a lambda equals no other.
template <class... Args>
class Listener {
 public:
  Listener() = default;

  template <class Function>
  requires(!std::is_same_v<Function, Listener> && std::is_invocable_v<Function&, Args...>) Listener(Function function)
      : call(function) {
    if constexpr (std::is_pointer_v<Function>) Identify(function);
  }

  template <class Owner, class Function>
  Listener(Owner* owner, Function function) : ownerAddress(AddressOf(owner)) {
    if constexpr (std::is_base_of_v<Entity, Owner>) ownerRef = AnyRef(owner);
    if constexpr (std::is_member_function_pointer_v<Function>) {
      Identify(function);
      call = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      call = std::move(function);
    }
  }

  /// False when empty, or when the owner is gone.
  explicit operator bool() const { return call && !ownerRef.IsLost(); }

  void operator()(Args... args) const {
    if (*this) call(std::forward<Args>(args)...);
  }

  bool operator==(const Listener& other) const {
    return operation != Identity{} && operation == other.operation && ownerAddress == other.ownerAddress &&
           ownerRef.IsLost() == other.ownerRef.IsLost();
  }

  template <class Owner>
  bool IsOwnedBy(const Owner* owner) const {
    return ownerAddress == AddressOf(owner);
  }

 private:
  using Identity = std::array<std::byte, sizeof(void (Entity::*)())>;

  template <class Owner>
  static const void* AddressOf(const Owner* owner) {
    if constexpr (std::is_base_of_v<Entity, Owner>) return static_cast<const Entity*>(owner);
    return owner;
  }

  template <class Pointer>
  void Identify(Pointer pointer) {
    std::memcpy(operation.data(), &pointer, sizeof pointer);
  }

  std::function<void(Args...)> call;
  AnyRef ownerRef;
  const void* ownerAddress = nullptr;
  Identity operation{};
};

}  // namespace engine
