#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"

namespace Palvanteer {

enum class ScreenType { MainMenu, HUD, CalculateEarnedItems };

/// A full-screen layer of the interface. The `UIManager` shows the one that belongs to the game's state.
class UIScreen : public engine::Component {
 public:
  Palvanteer::ScreenType ScreenType() const { return screenType; }
  void HideScreen() {}

  void Describe(engine::Fields& fields) override { fields("screenType", screenType); }

 private:
  Palvanteer::ScreenType screenType{};
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::ScreenType;
using Palvanteer::UIScreen;
}  // namespace Scripts
