#pragma once

#include "core/upgrades/interface_upgrade_value.h"
#include "engine/assets/template.h"
#include "engine/ui/button.h"

namespace Palvanteer {

/// Shows an upgrade with its values, and sells its next level for coins.
class UpgradeButton : public engine::Component {
 public:
  /// Only the first upgrade that it is given counts.
  void Initialize(const engine::Ref<UpgradeSettings>& settings);
  void OnUpgradeClick();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override { Initialize(upgradeSettings); }
  void OnFrame() override { UpdateButtonState(); }

  void UpdateButtonState();
  void UpdateInterface();

  engine::Ref<UpgradeSettings> upgradeSettings;
  engine::Ref<engine::Text> upgradeNameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Template> upgradeValueTemplate;
  engine::Ref<engine::Object> upgradeValuesParent;
  engine::Ref<engine::Button> upgradeButton;
  std::vector<engine::Ref<InterfaceUpgradeValue>> upgradeValues;
  bool isInitialized = false;
};

}  // namespace Palvanteer
