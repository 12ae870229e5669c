#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/state.h"

namespace engine {

/// A component whose live instances can be walked without a search of the scene. `T` is the class that derives from it.
template <class T>
class Listed : public Component {
 public:
  /// In the order they were enabled.
  static const std::vector<T*>& All() { return State<List>().live; }

  void OnEnable() override { State<List>().live.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(State<List>().live, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> live;
  };
};

}  // namespace engine
