/*
 * Lets one cell show an item, a heap of material or an offline reward, and sends a click to the
 * panel that fits. Both kinds of heap are drawn by `ShowHeap`, and the flags set beforehand decide
 * what `OnSlotClick` does.
 */
#include "progression/equipment_screen/inventory_slot.h"

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

void InventorySlot::Describe(engine::Fields& fields) {
  ItemView::Describe(fields);
  fields.Required("materialCountText", materialCountText);
  fields.Required("coinsSprite", coinsSprite);
  fields.Action("OnSlotClick", this, &InventorySlot::OnSlotClick);
}

void InventorySlot::SetMaterialToSlot(Scripts::MaterialType type, int count) {
  isMaterial = true;
  materialType = type;
  // Adds up over calls: 3 and then 4 show "x7". Nothing here sets the count back, so a fresh total
  // needs a fresh cell.
  materialCount += count;
  ShowHeap(type, materialCount);
}

void InventorySlot::SetDataToSlotForOfflineEarningPanel(int itemIndex, int itemCount) {
  using enum Scripts::MaterialType;
  constexpr std::array kRewards{Coins, ScrollsForRangeWeapon, ScrollsForMeleeWeapon, Crystals};
  isMaterialForOfflineEarningPanel = true;
  // An index outside 0 to 3 throws.
  ShowHeap(kRewards.at(itemIndex), itemCount);
}

void InventorySlot::ShowHeap(Scripts::MaterialType type, int count) {
  ShowPicture(type == Scripts::MaterialType::Coins ? coinsSprite
                                                   : InventoryManager::GetMaterialSettings(type).previewIcon);
  materialCountText->SetText("x" + std::to_string(count));
  materialCountText->Owner().SetActive(true);
}

void InventorySlot::OnSlotClick() {
  if (isMaterialForOfflineEarningPanel) return;
  if (isMaterial) return PubSubManager::Publish(ShowPanelEvent{PanelsType::MaterialPreviewPanel, materialType});
  // Looks the entry up at the time of the click, so the index has to match the bag's present
  // order; one past its end throws.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::ItemOverview, InventoryManager::ItemsInInventory().at(slotIndex)});
}

}  // namespace Scripts
