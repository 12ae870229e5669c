#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns the running objects and gives their components their callbacks, in the promised order. The engine's own.
class Lifecycle {
 public:
  Lifecycle();

  /// The nameless parent of everything at the top of the scene.
  Object& Root() { return root; }

  /// Brings the callbacks up to date after a change of activity, parent or the enabled flag.
  void Refresh(Object& object);
  void Refresh(Component& component);

  void Doom(Object& object) { doomedObjects.emplace_back(object); }
  void Doom(Component& component) { doomedComponents.emplace_back(component); }
  void DoomLater(Object& object, float scaledSeconds);
  /// Dooms everything that was not marked to be kept across scenes.
  void DoomScene();

  void RunStarts();
  void RunPhysicsSteps() { RunEach(steppers, &Component::OnPhysicsStep); }
  void RunFrames() { RunEach(framers, &Component::OnFrame); }
  /// Calls `OnFocus` or `OnPause` of every live component.
  void Notify(void (Component::*callback)(bool), bool value);
  /// Destroys what is doomed, and whatever that dooms in turn.
  void RunDestruction();
  /// Frees every object without a callback, as the application ends.
  void Abandon();

 private:
  struct TimedDoom {
    Ref<Object> object;
    double time;
  };

  static void Spread(Object& object, std::vector<Component*>& affected);
  static void Call(Component& component, void (Component::*callback)());
  static void RunEach(const std::vector<Component*>& components, void (Component::*callback)());
  void TearDown(Object& object, std::vector<Ref<Object>>& tornDown);
  void TearDown(Component& component);

  Object root{""};
  std::vector<Ref<Component>> unstarted;
  std::vector<Component*> framers;
  std::vector<Component*> steppers;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<TimedDoom> timedDooms;
};

}  // namespace engine
