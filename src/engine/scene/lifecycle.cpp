#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {

Lifecycle::Lifecycle() {
  root.isSceneRoot = true;
  root.isActiveInHierarchy = true;
}

void Lifecycle::Refresh(Object& object) {
  // All flags change before the first callback, so that a component finds its children already active.
  std::vector<Component*> affected;
  Spread(object, affected);
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Spread(Object& object, std::vector<Component*>& affected) {
  const bool isActive = object.isActive && object.parent && object.parent->isActiveInHierarchy;
  if (std::exchange(object.isActiveInHierarchy, isActive) == isActive) return;
  for (const auto& component : object.components) {
    if (!isActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : object.children) Spread(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
  const auto isPresent = [&] { return component.owner->isActiveInHierarchy && !component.isDestroyed; };
  if (isPresent() && !std::exchange(component.isCreated, true)) Call(component, &Component::OnCreate);

  const bool isLive = isPresent() && component.isEnabled;
  if (std::exchange(component.isLive, isLive) == isLive) return;
  if (isLive && !component.isStarted) unstarted.emplace_back(component);
  Call(component, isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::DoomLater(Object& object, float scaledSeconds) {
  timedDooms.push_back({object, Time::SinceStart() + scaledSeconds});
}

void Lifecycle::DoomScene() {
  for (const auto& object : root.children) {
    if (!object->isKeptAcrossScenes) object->Destroy();
  }
}

void Lifecycle::RunStarts() {
  for (const Ref<Component>& component : std::exchange(unstarted, {})) {
    if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
    if (component->type->hasFrame) framers.push_back(component.Get());
    if (component->type->hasPhysicsStep) steppers.push_back(component.Get());
    Call(*component, &Component::OnStart);
  }
}

void Lifecycle::Notify(void (Component::*callback)(bool), bool value) {
  for (Component* component : root.GetAllInChildren<Component>()) {
    if (component->isLive) Guarded(component->TypeName(), [&] { (component->*callback)(value); });
  }
}

void Lifecycle::RunDestruction() {
  std::erase_if(timedDooms, [now = Time::SinceStart()](const TimedDoom& doom) {
    if (doom.object && now >= doom.time) doom.object->Destroy();
    return !doom.object;
  });

  // Every callback runs before anything is freed, so the dying can still see each other.
  std::vector<Ref<Object>> objects;
  std::vector<Ref<Component>> components;
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) TearDown(*components.emplace_back(component));
    }
    for (const Ref<Object>& object : std::exchange(doomedObjects, {})) {
      if (object && object->parent) TearDown(*object, objects);
    }
    // A callback may have hung something new on what was already torn down.
    for (std::size_t i = 0; i < objects.size(); ++i) TearDown(*objects[i], objects);
  }
  State<RoutineScheduler>().Sweep();
  if (objects.empty() && components.empty()) return;

  const auto isDestroyed = [](const Component* component) { return component->isDestroyed; };
  std::erase_if(framers, isDestroyed);
  std::erase_if(steppers, isDestroyed);
  for (const Ref<Component>& component : components) {
    if (!component) continue;
    auto& siblings = component->owner->components;
    siblings.erase(std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get));
  }
  for (const Ref<Object>& object : objects) {
    if (object) object->Detach();
  }
}

void Lifecycle::Abandon() {
  for (Component* component : root.GetAllInChildren<Component>(Inactive::Include)) component->StopAllRoutines();
  State<RoutineScheduler>().Sweep();
  framers.clear();
  steppers.clear();
  root.children.clear();
}

void Lifecycle::TearDown(Object& object, std::vector<Ref<Object>>& tornDown) {
  if (!std::exchange(object.isTornDown, true)) tornDown.emplace_back(object);
  object.isDoomed = true;
  for (std::size_t i = 0; i < object.components.size(); ++i) TearDown(*object.components[i]);

  // Parents go first, and the list may change under us: that is how a child is rescued.
  const auto isStanding = [](const auto& child) { return !child->isTornDown; };
  for (auto& children = object.children;;) {
    const auto next = std::ranges::find_if(children, isStanding);
    if (next == children.end()) break;
    TearDown(**next, tornDown);
  }
}

void Lifecycle::TearDown(Component& component) {
  if (std::exchange(component.isDestroyed, true)) return;
  component.StopAllRoutines();
  Refresh(component);
  if (component.isCreated) Call(component, &Component::OnDestroy);
}

void Lifecycle::Call(Component& component, void (Component::*callback)()) {
  Guarded(component.type->name, [&] { (component.*callback)(); });
}

void Lifecycle::RunEach(const std::vector<Component*>& components, void (Component::*callback)()) {
  for (Component* component : components) {
    if (component->isLive) Call(*component, callback);
  }
}

}  // namespace engine
