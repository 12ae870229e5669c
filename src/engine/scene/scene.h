#pragma once

#include <string>
#include <string_view>

#include "engine/scene/hook.h"
#include "engine/scene/object.h"

namespace engine {

/// The running scene: a copy of one template, and whatever has been spawned beside it.
class Scene {
 public:
  /// Adds a copy of the template at `path` to what is already there.
  static void Load(std::string path);
  /// At the end of this frame, destroys all that is not kept across scenes and loads the scene again.
  static void Reload();
  static Hook<>& Loaded();
  static Hook<>& Unloaded();

  /// The nameless parent of everything at the top, for walks and searches.
  static Object& Root();
  /// The nearest object of that name, active or not.
  static Object* Find(std::string_view path) { return Root().Find(path); }
  /// The first component of that type in the hierarchy. It walks the whole scene: not for every frame.
  template <class T>
  static T* FindComponent(Inactive inactive = Inactive::Skip) {
    return Root().GetInChildren<T>(inactive);
  }

  /// The application's step: carries out a reload that was asked for.
  static void ReloadIfAsked();
};

}  // namespace engine
