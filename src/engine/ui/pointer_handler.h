#pragma once

#include <vector>

#include "engine/assets/call.h"
#include "engine/scene/hook.h"
#include "engine/ui/element.h"

namespace engine {

/// An element that acts on the pointer. A press goes to the topmost object that catches the pointer, and no further.
class PointerHandler : public Element {
 public:
  bool CatchesPointer() const override { return true; }

  virtual void OnPointerDown() {}
  /// Follows every press, wherever the pointer is by then; also when a scroll view takes the pointer over.
  virtual void OnPointerUp() {}
  /// After `OnPointerUp`, when the pointer is still on the object.
  virtual void OnClick() {}

 protected:
  /// The authored calls come first, then those who listen.
  static void Raise(const std::vector<Call>& calls, const Hook<>& listeners);
};

}  // namespace engine
