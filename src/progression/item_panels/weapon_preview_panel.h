#pragma once

#include "core/ui/ui_panel.h"
#include "engine/ui/motion.h"
#include "progression/equipment_screen/item_view.h"
#include "progression/items/item_in_inventory.h"
#include "progression/payment.h"

namespace Scripts {

/// One item in full, opened with its `ItemInInventory`. Any item below its cap can be upgraded here; one in the bag can
/// also be put on or dismantled.
class WeaponPreviewPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  void EquipWeapon();
  void UpgradeInGame();
  void OpenDividePreviewPanel();
  void ClosePanel();

  void Describe(engine::Fields& fields) override;

 private:
  void SetWeaponForPreview(const ItemInInventory& itemInInventory);
  void UpdatePreviewData();
  void Upgrade(const Payment& payment);
  int ScrollsHeld() const;

  engine::Ref<ItemView> itemView;
  engine::Ref<engine::Text> weaponNameText;
  engine::Ref<engine::Text> weaponRarityText;
  engine::Ref<engine::Image> weaponRarityTextHolder;
  engine::Ref<engine::Text> weaponDescriptionText;
  engine::Ref<engine::Text> weaponAttackValueText;
  engine::Ref<engine::Object> equipButton;
  engine::Ref<engine::Object> divideButton;
  engine::Ref<engine::Object> upgradeButton;
  engine::Ref<engine::Image> materialIcon;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> upgradeCoinPriceText;
  engine::Ref<engine::Text> upgradeMaterialText;
  engine::Ref<engine::Sound> upgradeSound;
  engine::Ref<engine::Motion> upgradeMotion;

  /// Its level keeps up with the upgrades.
  ItemInInventory itemFromInventory;
};

}  // namespace Scripts
