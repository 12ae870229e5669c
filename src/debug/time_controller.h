#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Lets a developer change the speed of the game: A slows it down as far as a standstill, S speeds it up, and D puts it
/// back. It belongs on the object of the `DebugButton`, which is off in a release build.
class TimeController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;

  /// For each frame that a key is held.
  float difference = 0.01f;
};

}  // namespace Scripts
