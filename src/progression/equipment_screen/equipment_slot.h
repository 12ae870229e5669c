#pragma once

#include "progression/equipment_screen/item_view.h"
#include "progression/items/item_in_inventory.h"

namespace Scripts {

/// Both slots of this kind are taken: the player is to choose which one the item goes into.
struct ChooseEquipSlotEvent {
  Scripts::EquipmentType EquipmentType{};
  Scripts::ItemInInventory ItemInInventory;
};

/// One worn item beside the hero. A click opens its overview or, while the slot is lit, puts the waiting ring here.
class EquipmentSlot : public ItemView {
 public:
  /// Shows what is worn in this slot now.
  void ShowWornItem();
  void OnSlotClicked();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  void OnChoosingSlot(const ChooseEquipSlotEvent& data);
  template <class... Events>
  void CancelChoiceOn();

  EquipmentType equipmentType{};
  /// Which of the slots of its kind this is.
  int equipmentSlotIndex = 0;
  /// Hints at the kind while the slot is empty.
  engine::Ref<engine::Object> equipmentTypeIcon;
  /// Only the rings' slots have one.
  engine::Ref<engine::Object> chooseSlotHint;

  ItemInInventory pendingEquipItem;
};

}  // namespace Scripts
