#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Fields;
struct Collision;

/// A piece of behaviour or looks on an `Object`.
///
/// `OnCreate` and `OnEnable` run inside the call that first makes the object active in the hierarchy, with all its
/// siblings and children present. `OnStart` comes in the next frame, before any step of the component. Until then, and
/// while inactive, a component still accepts calls and keeps its listeners. An exception that leaves a callback is
/// logged and the frame goes on.
class Component : public Entity {
 public:
  Object& Owner() const { return *owner; }
  std::string_view TypeName() const;
  /// Tells apart components of one type on one object: "fan" for `RangeAttack/fan`.
  const std::string& Label() const { return label; }
  bool HasTag(std::string_view tag) const { return owner->HasTag(tag); }

  /// Its own switch. A disabled component is created and runs its routines, but gets no other callback.
  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool IsLive() const { return isLive; }
  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();

  /// Runs the routine up to its first wait. It stops with the component and when the object is deactivated; on an
  /// inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }
  RoutineHandle StartRoutine(std::string_view name, Routine routine);
  /// Stops every routine that was started under this name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  /// Lists the authored fields and the actions that content may call by name. Only listed fields are cloned.
  virtual void Describe(Fields&) {}
  /// The action of that name, taking its argument as text; empty when there is none.
  std::function<void(std::string_view)> FindAction(std::string_view name);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. It may spawn, publish, and rescue children by giving them another parent.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  /// Not raised when either collider is switched off or destroyed.
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}

 private:
  friend class Object;
  friend class Lifecycle;
  friend class Cloner;

  Object* owner = nullptr;
  const ComponentType* type = nullptr;
  std::string label;
  std::vector<std::weak_ptr<RunningRoutine>> routines;
  bool isEnabled = true;
  bool isCreated = false;
  bool isLive = false;
  bool isStarted = false;
  bool isDestroyed = false;
};

/// What the engine knows of a component class.
struct ComponentType {
  std::string_view name;
  std::unique_ptr<Component> (*create)();
  /// Whether the class overrides these; the frame visits no component that would ignore it.
  bool hasFrame;
  bool hasPhysicsStep;
};

template <class T>
const ComponentType& ComponentTypeOf() {
  using Inherited = void (Component::*)();
  static constexpr ComponentType kType{TypeName<T>(),
                                       []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                                       !requires {requires std::same_as<decltype(&T::OnFrame), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; }
,
};  // namespace engine
return kType;
}

}  // namespace engine
