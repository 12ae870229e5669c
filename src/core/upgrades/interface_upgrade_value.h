/*
 * Writes the name, current value and progress of one upgrade value into three texts. It keeps no
 * link to the settings, so `Setup` has to be called again after each change of level, as
 * `UpgradeButton::UpdateInterface` does.
 */
#pragma once

#include "core/upgrades/upgrade_settings.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"

namespace Palvanteer {

/// The row of an `UpgradeButton` that shows one of the upgrade's values.
class InterfaceUpgradeValue : public engine::Component {
 public:
  void Setup(const UpgradeValueSettings& settings) {
    valueNameText->SetText(settings.ValueName());
    valueText->SetText(settings.ValueString());
    valueProgressText->SetText(settings.ProgressString());
  }

  void Describe(engine::Fields& fields) override {
    fields.Required("valueNameText", valueNameText);
    fields.Required("valueText", valueText);
    fields.Required("valueProgressText", valueProgressText);
  }

 private:
  engine::Ref<engine::Text> valueNameText;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::Text> valueProgressText;
};

}  // namespace Palvanteer
