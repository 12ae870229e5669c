#pragma once

#include <string_view>

#include "core/ui/panels_type.h"
#include "hero/abilities/ability_settings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// Shows one ability, and grants it when it is tapped. Its object also carries the `Button`.
class AbilityButton : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// One that cannot be clicked hides its name.
  void SetAbilityToSlot(engine::Ref<AbilitySettings> abilitySettings, bool canClick);
  /// Shows the picture alone.
  void SetAbilityToPauseMenu(engine::Ref<AbilitySettings> abilitySettings);

  const engine::Ref<AbilitySettings>& SelectedAbilitySettings() const { return selectedAbilitySettings; }

 protected:
  /// Tells analytics where the ability came from.
  virtual void ReportChoice() const;

  engine::Button& OwnButton() const;
  void ShowTexts(const AbilitySettings& ability) const;
  static void ShowPicture(engine::Image& image, const AbilitySettings& ability);

  engine::Ref<engine::Image> abilityIcon;
  engine::Ref<AbilitySettings> selectedAbilitySettings;

 private:
  void OnCreate() override;
  void OnAbilityButtonClick();
  engine::Routine AddAbility();
  void Show(engine::Ref<AbilitySettings> abilitySettings, bool showsName);

  /// The panel to close after a choice.
  PanelsType panelType{};
  engine::Ref<engine::Text> abilityNameText;
  engine::Ref<engine::Text> abilityDescriptionText;
};

}  // namespace Scripts
