#pragma once

#include "core/ui/ui_screen.h"
#include "engine/audio/sound.h"

namespace Palvanteer {

/// The screen under the menus. Its tune plays while it is shown.
class MainMenuScreen : public UIScreen {
 public:
  void ShowEnergyPanel();
  /// Lets a button that is locked tell why.
  void Say(const std::string& text);

  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Sound> backgroundMusic;
};

}  // namespace Palvanteer
