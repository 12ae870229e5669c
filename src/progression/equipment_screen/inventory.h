#pragma once

#include <vector>

#include "core/ui/panel_events.h"
#include "engine/assets/template.h"
#include "engine/ui/scroll_view.h"
#include "progression/equipment_screen/inventory_slot.h"
#include "progression/inventory/inventory_events.h"

namespace Scripts {

/// The bag's view: a scrolling grid of the items that are not worn, and below it the materials. It keeps the bag in the
/// order that its toggle names.
class Inventory : public engine::Component {
 public:
  void OnSortingButtonClick();
  void ShowFusePanel();
  // For developers' buttons.
  void ClearInventory();
  void AddRandomItem();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  void RemoveItemFromInventory(const RemoveItemFromInventoryEvent& data);
  void ScrollingCharacterPanel(const ScrollingPanelEvent& data);
  void OnPanelHidden(const HidePanelEvent& data);
  void SortAndReload();
  void ReLoadInventory();
  void LoadMaterials();

  engine::Ref<engine::Template> cellTemplate;
  engine::Ref<engine::Object> inventorySlotsRoot;
  engine::Ref<engine::Object> inventoryForMaterialsSlotsRoot;
  engine::Ref<engine::Text> sortByText;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> emptyBagNote;
  engine::Ref<engine::Object> materialsHeading;

  std::vector<engine::Ref<InventorySlot>> inventorySlots;
  std::vector<engine::Ref<InventorySlot>> materialSlots;
  /// True while the bag is sorted by rarity.
  bool canSortingBySlot = false;
};

}  // namespace Scripts
