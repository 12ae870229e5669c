/*
 * Draws the bag and the materials from what `InventoryManager` holds, and turns button clicks into
 * calls to it. Changes come back as events: additions and `UpdateInventory` sort the bag and then
 * redraw it, while removals and the closing of the item overview only redraw. Each redraw goes
 * through `ReLoadInventory`, which ends with the materials.
 */
#include "progression/equipment_screen/inventory.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"
#include "progression/equipment_screen/cell_list.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

constexpr int kBagPage = 2;

void Inventory::Describe(engine::Fields& fields) {
  fields.Required("cellTemplate", cellTemplate);
  fields.Required("inventorySlotsRoot", inventorySlotsRoot);
  fields.Required("inventoryForMaterialsSlotsRoot", inventoryForMaterialsSlotsRoot);
  fields.Required("sortByText", sortByText);
  fields.Required("scrollRect", scrollRect);
  fields.Required("emptyBagNote", emptyBagNote);
  fields.Required("materialsHeading", materialsHeading);
  fields.Action("OnSortingButtonClick", this, &Inventory::OnSortingButtonClick);
  fields.Action("ShowFusePanel", this, &Inventory::ShowFusePanel);
  fields.Action("ClearInventory", this, &Inventory::ClearInventory);
  fields.Action("AddRandomItem", this, &Inventory::AddRandomItem);
}

void Inventory::OnCreate() {
  PubSubManager::RegisterListener<RemoveItemFromInventoryEvent>({this, &Inventory::RemoveItemFromInventory}, true);
  PubSubManager::RegisterListener<AddItemToInventoryEvent>({this, [this](const auto&) { SortAndReload(); }}, true);
  PubSubManager::RegisterListener<UpdateInventory>({this, &Inventory::SortAndReload}, true);
  PubSubManager::RegisterListener<ScrollingPanelEvent>({this, &Inventory::ScrollingCharacterPanel}, true);
  PubSubManager::RegisterListener<HidePanelEvent>({this, &Inventory::OnPanelHidden}, true);
}

void Inventory::OnSortingButtonClick() {
  canSortingBySlot = !canSortingBySlot;
  // The listener from `OnCreate` does the sorting and redrawing, so the flag has to be flipped
  // before this.
  PubSubManager::Publish<UpdateInventory>();
}

void Inventory::ShowFusePanel() {
  // The fuse data is worked out before the panel is asked to open.
  InventoryManager::CalculateInventoryFuse();
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Fuse});
}

void Inventory::ClearInventory() {
  InventoryManager::ClearInventory();
  PubSubManager::Publish<UpdateInventory>();
}

void Inventory::AddRandomItem() { InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem()); }

void Inventory::RemoveItemFromInventory(const RemoveItemFromInventoryEvent& data) {
  const ItemInInventory& item = data.RemoveItem;
  // The cells still stand as they were at the last redraw, so an index beyond them names an entry
  // that was never shown. That is logged and the view stays as it is.
  if (item.SlotIndex < std::ssize(inventorySlots)) return ReLoadInventory();
  engine::Log::Error("There is no item - {} - {} - {} - {}", item.ItemName, engine::EnumName(item.ItemIndex),
                     engine::EnumName(item.ItemType), engine::EnumName(item.RarityName));
}

void Inventory::ScrollingCharacterPanel(const ScrollingPanelEvent& data) {
  if (data.Index == kBagPage) scrollRect->SetProgress(0);
}

// The overview may have raised an item. This must not sort: a ring may be waiting for its slot.
void Inventory::OnPanelHidden(const HidePanelEvent& data) {
  if (data.PanelType == PanelsType::ItemOverview) ReLoadInventory();
}

void Inventory::SortAndReload() {
  // Sorting comes before the redraw, which reads the bag's entries and their slot indexes as they
  // then are. The flag starts as false, so the first order is by slot.
  canSortingBySlot ? InventoryManager::SortingByRarity() : InventoryManager::SortingBySlot();
  sortByText->SetText(canSortingBySlot ? "By Rarity" : "By Slot");
  ReLoadInventory();
}

void Inventory::ReLoadInventory() {
  const std::vector<ItemInInventory>& bag = InventoryManager::ItemsInInventory();
  // The cells have to match the bag before the loop, which reaches them by index.
  ResizeCells(inventorySlots, bag.size(), *cellTemplate, *inventorySlotsRoot);
  for (const ItemInInventory& item : bag) {
    // The cell is chosen by the entry's own `SlotIndex`, not by its place in the loop. The entries
    // therefore have to carry the indexes from 0 to one less than the bag's size, each once: a gap
    // would leave a cell with its old item, and a larger index would reach past the cells.
    inventorySlots[item.SlotIndex]->SetItemToSlot(InventoryManager::GetWeaponSettings(item));
    inventorySlots[item.SlotIndex]->SetIndex(item.SlotIndex);
  }
  emptyBagNote->SetActive(bag.empty());
  LoadMaterials();
}

void Inventory::LoadMaterials() {
  using enum MaterialType;
  // These cells are made anew instead of being kept, because `SetMaterialToSlot` adds to a cell's
  // count. A kept cell with 5 scrolls would show 10 after the next redraw.
  ResizeCells(materialSlots, 0, *cellTemplate, *inventoryForMaterialsSlotsRoot);
  for (const MaterialType type :
       {ScrollsForRangeWeapon, ScrollsForMeleeWeapon, ScrollsForArmor, ScrollsForRing, Crystals}) {
    const int count = InventoryManager::GetMaterialsCountMaterialType(type);
    // A material that the player has none of gets no cell, and without any cells the heading is
    // hidden too.
    if (count <= 0) continue;
    ResizeCells(materialSlots, materialSlots.size() + 1, *cellTemplate, *inventoryForMaterialsSlotsRoot);
    materialSlots.back()->SetMaterialToSlot(type, count);
  }
  materialsHeading->SetActive(!materialSlots.empty());
}

}  // namespace Scripts
