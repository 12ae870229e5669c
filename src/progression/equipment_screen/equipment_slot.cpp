/*
 * Shows one worn item, picked by kind and by index among the items worn of that kind, and handles
 * clicks on it. In slots that have a hint, `OnChoosingSlot` keeps the waiting item and lights the
 * hint, and the next click equips that item here. Other events on the bag, the equipment or the
 * panels put the hint out again.
 */
#include "progression/equipment_screen/equipment_slot.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

void EquipmentSlot::Describe(engine::Fields& fields) {
  ItemView::Describe(fields);
  fields.Required("equipmentType", equipmentType);
  fields("equipmentSlotIndex", equipmentSlotIndex);
  fields.Required("equipmentTypeIcon", equipmentTypeIcon);
  fields("chooseSlotHint", chooseSlotHint);
  fields.Action("OnSlotClicked", this, &EquipmentSlot::OnSlotClicked);
}

template <class... Events>
void EquipmentSlot::CancelChoiceOn() {
  // Takes any arguments or none, so one lambda serves every event type in the list; the fold below
  // registers it once for each.
  const auto cancel = [this](const auto&...) { chooseSlotHint->SetActive(false); };
  (PubSubManager::RegisterListener<Events>({this, cancel}, true), ...);
}

void EquipmentSlot::OnCreate() {
  // Slots without a hint register nothing, so the handlers may use it unchecked.
  if (!chooseSlotHint) return;
  PubSubManager::RegisterListener<ChooseEquipSlotEvent>({this, &EquipmentSlot::OnChoosingSlot}, true);
  // The waiting ring is known by its place in the bag, so whatever moves the bag's entries ends the choice.
  CancelChoiceOn<ShowPanelEvent, ChangeEquipmentEvent, UpdateInventory, AddItemToInventoryEvent,
                 RemoveItemFromInventoryEvent>();
}

void EquipmentSlot::ShowWornItem() {
  const std::vector<ItemReviewData> worn = InventoryManager::GetLastEquippedItemsByItemType(equipmentType);
  // An index past the worn items means an empty slot: with one ring worn, index 0 shows it and
  // index 1 shows the kind's icon.
  const bool isFilled = equipmentSlotIndex < std::ssize(worn);
  isFilled ? SetItemToSlot(worn[equipmentSlotIndex]) : ShowNothing();
  equipmentTypeIcon->SetActive(!isFilled);
}

void EquipmentSlot::OnChoosingSlot(const ChooseEquipSlotEvent& data) {
  if (data.EquipmentType != equipmentType) return;
  chooseSlotHint->SetActive(true);
  pendingEquipItem = data.ItemInInventory;
}

void EquipmentSlot::OnSlotClicked() {
  if (chooseSlotHint && chooseSlotHint->IsActive()) {
    // The waiting item came without knowing its slot; this click decides it.
    pendingEquipItem.EquipmentSlotIndex = equipmentSlotIndex;
    InventoryManager::EquipItem(pendingEquipItem);
  } else if (Item().EquipmentSettings) {
    // The view holds only review data, so the entry for the overview is put together from it, with
    // this slot's index to tell two worn items of a kind apart.
    const ItemInInventory worn{.ItemName = Item().EquipmentSettings->equipmentName,
                               .RarityName = Item().Rarity->rarityName,
                               .LevelIndex = Item().LevelIndex,
                               .EquipmentSlotIndex = equipmentSlotIndex,
                               .Bonuses = Item().ItemBonuses};
    PubSubManager::Publish(ShowPanelEvent{PanelsType::ItemOverview, worn});
  }
}

}  // namespace Scripts
