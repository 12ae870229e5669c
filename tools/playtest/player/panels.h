#pragma once

#include <string_view>
#include <vector>

#include "core/ui/ui_panel.h"
#include "playtest/driver.h"

namespace playtest {

/// Answers the game's panels as a sensible player would, by tapping their buttons. It serves one launch.
class Panels {
 public:
  explicit Panels(Driver& driver);

  /// The one in front, the menu's own world panel aside; null when none is open.
  Scripts::UIPanel* Open() const;
  Scripts::UIPanel& Get(Scripts::PanelsType type) const;

  /// Takes the next step on that panel, or waits a frame when it offers none yet.
  void Answer(Scripts::UIPanel& panel);
  /// Taps the button below `scope` that calls that action. False when none can be tapped.
  bool TapAction(const engine::Object& scope, std::string_view action);

 private:
  bool TakeStep(Scripts::UIPanel& panel);
  bool ChooseAbility(const engine::Object& panel);
  bool AnswerDevil(const engine::Object& panel);
  bool Revive(const engine::Object& panel);

  Driver& driver;
  std::vector<Scripts::UIPanel*> panels;
};

}  // namespace playtest
