#pragma once

namespace Scripts {

/// The offers that a choice panel can make, and the kinds of pack that they draw from.
enum class SelectAbilityPanelType {
  LevelUp,
  Angel,
  Devil,
  WheelOfFortune,
  ScrollShadowTrader,
  BonusAbility,
  BonusWheelOfFortune,
};

/// What a `ShowPanelEvent` hands to a choice panel.
struct SetSelectAbilityPanelType {
  Scripts::SelectAbilityPanelType SelectAbilityPanelType{};
  /// Given only to the devil, who takes a share of it.
  float CurrentPlayerMaxHpValue = 0;
};

}  // namespace Scripts
