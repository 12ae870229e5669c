/*
 * Keeps the player's picks as indexes into the inventory's fuse list, and draws the screen from
 * them. A click on a cell, the clearing of a slot and a reload change the picks and end in
 * ShowPicks, which redraws cells, fuse slots, button and hint together. One index addresses both
 * the list entry and its cell, so the two must stay in step. Fusing reloads the list before the
 * result panel opens, and leaving commits the fusions before the inventory update is announced.
 */
#include "progression/fuse_screen/fuse_inventory.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "progression/equipment_screen/cell_list.h"
#include "progression/fuse_screen/item_after_fuse_panel.h"
#include "progression/progression_analytics.h"

namespace Scripts {

void FuseInventory::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("cellTemplate", cellTemplate);
  fields.Required("inventorySlotsRoot", inventorySlotsRoot);
  fields.Required("fuseSlots", fuseSlots);
  fields.Required("fuseButton", fuseButton);
  fields.Required("hint", hint);
  fields.Action("ClearFuseSlot", this, &FuseInventory::ClearFuseSlot);
  fields.Action("OnFuseButtonClick", this, &FuseInventory::OnFuseButtonClick);
  fields.Action("OnCloseFuseScreenButtonClick", this, &FuseInventory::OnCloseFuseScreenButtonClick);
}

void FuseInventory::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  ReLoadInventory();
}

void FuseInventory::ReLoadInventory() {
  const std::vector<ItemInInventory>& items = InventoryManager::ItemsInInventoryFuse();
  ResizeCells(inventorySlotsFuse, items.size(), *cellTemplate, *inventorySlotsRoot);
  // Relies on each SlotIndex being the item's own position in this list, from 0 to size - 1, since
  // it picks the cell here and the list entry in ChoiceOf.
  for (const ItemInInventory& item : items) {
    InventorySlotFuse& cell = *inventorySlotsFuse[item.SlotIndex];
    cell.SetItemToSlot(InventoryManager::GetWeaponSettings(item));
    cell.SetMarks(!item.CanEquip, item.SlotIndex < InventoryManager::ItemsCountForFuse());
    cell.picked = {this, [this, index = item.SlotIndex] { MatchCheck(index); }};
  }
  // Old picks may point at other items after a reload, so they are dropped; this also draws the
  // new cells for the first time.
  MatchCheckBreak();
}

void FuseInventory::MatchCheck(int slotIndex) {
  auto& picks = indexesItemsForFuse;
  // With picks {4, 7, -1}, a click on 7 leaves {4, -1, -1} and a click on 9 gives {4, 7, 9}. Once
  // no slot is empty, a click on a further cell does nothing.
  if (const auto held = std::ranges::find(picks, slotIndex); held != picks.end()) {
    ClearFuseSlot(int(held - picks.begin()));
  } else if (const auto empty = std::ranges::find(picks, kNoPick); empty != picks.end()) {
    *empty = slotIndex;
    ShowPicks();
  }
}

// Dropping a later pick leaves a gap that the next pick fills: {4, 7, 9} becomes {4, -1, 9}. Slot
// 0 is thus filled whenever any slot is, which ChoiceOf relies on.
void FuseInventory::ClearFuseSlot(int fuseSlotIndex) {
  if (fuseSlotIndex == 0) return MatchCheckBreak();
  indexesItemsForFuse.at(fuseSlotIndex) = kNoPick;
  ShowPicks();
}

void FuseInventory::MatchCheckBreak() {
  indexesItemsForFuse.fill(kNoPick);
  ShowPicks();
}

InventorySlotFuse::Choice FuseInventory::ChoiceOf(const ItemInInventory& item) const {
  using enum InventorySlotFuse::Choice;
  // Tested first, because a picked item is also like the first pick and would otherwise come out
  // as Free.
  if (std::ranges::count(indexesItemsForFuse, item.SlotIndex) > 0) return Picked;
  const int first = indexesItemsForFuse.front();
  if (first != kNoPick) return item.IsLike(InventoryManager::ItemsInInventoryFuse()[first]) ? Free : DoesNotMatch;
  // Before the first pick everything is open except Legendary items.
  return item.RarityName == ItemRarityType::Legendary ? DoesNotMatch : Free;
}

void FuseInventory::ShowPicks() {
  for (const ItemInInventory& item : InventoryManager::ItemsInInventoryFuse()) {
    inventorySlotsFuse[item.SlotIndex]->SetChoice(ChoiceOf(item));
  }
  for (std::size_t slot = 0; slot < fuseSlots.size(); ++slot) {
    const int pick = indexesItemsForFuse[slot];
    pick == kNoPick ? fuseSlots[slot]->ShowNothing() : fuseSlots[slot]->SetItemToSlot(inventorySlotsFuse[pick]->Item());
  }
  const bool isReady = std::ranges::count(indexesItemsForFuse, kNoPick) == 0;
  fuseButton->SetActive(isReady);
  hint->SetActive(!isReady);
}

void FuseInventory::OnFuseButtonClick() {
  // The item is returned by value and kept, because the reload below clears the picks it was made
  // from.
  const ItemInInventory result = InventoryManager::Fuse(indexesItemsForFuse);
  UpgradeEvent report = ItemUpgradeReport("item_merge", InventoryManager::GetWeaponSettings(result));
  report.CurrencyType = "items";
  PubSubManager::Publish(report);

  ReLoadInventory();
  PubSubManager::Publish(ShowPanelEvent{PanelsType::ItemAfterFusePanel});
  PubSubManager::Publish(ItemAfterFusePanelLoadDataEvent{result});
}

void FuseInventory::OnCloseFuseScreenButtonClick() {
  InventoryManager::CommitFusions();
  PubSubManager::Publish<UpdateInventory>();
  HidePanel();
}

}  // namespace Scripts
