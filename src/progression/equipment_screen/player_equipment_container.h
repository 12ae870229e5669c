#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "progression/equipment_screen/character_preview_object.h"
#include "progression/equipment_screen/equipment_slot.h"
#include "progression/heroes/hero.h"

namespace Scripts {

/// The equipment screen: the selected hero, live and holding the worn weapons, between the slots of what is worn and
/// above the sums of attack and health.
class PlayerEquipmentContainer : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;
  void ShowCharacterLevelingPanel();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ChangeEquipment();
  void OnHeroChange();
  void ReturnToSelected();
  void UpdatePlayerStats();
  void UpdateEquipment();
  void MoveCameraTo(const Hero& hero);

  engine::Ref<engine::Text> currentPlayerHpText;
  engine::Ref<engine::Text> currentPlayerRangeDamageText;
  std::vector<engine::Ref<EquipmentSlot>> equipmentSlotList;
  std::vector<engine::Ref<CharacterPreviewObject>> heroes;
  engine::Ref<engine::Sound> onItemEquipClip;
  engine::Ref<engine::Object> cameraTransform;
  engine::Ref<engine::Object> heroesPreview;
};

}  // namespace Scripts
