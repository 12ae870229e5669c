#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// The way to the debug tools. Outside a debug build it switches its object off, with all that is on and below it.
class DebugButton : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ShowDebugMenu();
  void ShowDebugSettings();

 private:
  void OnStart() override;
};

}  // namespace Scripts
