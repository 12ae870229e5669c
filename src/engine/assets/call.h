#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

class Node;
struct Reader;

/// An authored call of a component's action, such as a button's handler: `[path:][Type.]Action[(argument)]`.
///
/// Without a path it goes to the nearest component that has the action, on the same object or above it; when a type is
/// given and none is found there, to the nearest one anywhere in the template.
class Call {
 public:
  /// Does nothing when the target is gone.
  void operator()() const;
  const std::string& ActionName() const { return action; }

  void Read(const Node& node, const Reader& reader);
  void FollowClone() { target.FollowClone(); }

 private:
  Ref<Component> target;
  std::string action;
  std::string argument;
};

}  // namespace engine
