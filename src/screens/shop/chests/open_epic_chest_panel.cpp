/*
 * Lays the items of an epic opening out in the panel's cells and shows the price of another.
 * OpenAgain only announces the wish; EpicChest does the charging and rolling and sends the next
 * load event.
 */
#include "screens/shop/chests/open_epic_chest_panel.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "progression/progression_analytics.h"
#include "screens/shop/till.h"

namespace Scripts {

void OpenEpicChestPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("buttonText", buttonText);
  fields.Required("itemsAfterOpenChest", itemsAfterOpenChest);
  fields.Action("OpenAgain", this, &OpenEpicChestPanel::OpenAgain);
}

void OpenEpicChestPanel::OnCreate() {
  PubSubManager::RegisterListener<LoadOpenEpicChestPanelEvent>({this, &OpenEpicChestPanel::LoadData}, true);
}

void OpenEpicChestPanel::LoadData(const LoadOpenEpicChestPanelEvent& data) {
  ReportPopup("buying_epic_chest", "epic_chest", "shop");
  // Goes by the cells, not the items. Every cell needs an item, as at() throws past the last one.
  for (int cell = 0; cell < std::ssize(itemsAfterOpenChest); ++cell) {
    itemsAfterOpenChest[cell]->SetItemToSlot(data.ItemsData.at(cell));
  }
  ShowShopPrice(*buttonText, data.Price);
}

void OpenEpicChestPanel::OpenAgain() {
  // Hidden first, since the next opening shows this panel again.
  HidePanel();
  PubSubManager::Publish<OpenEpicChestPanelOnButtonClickEvent>();
}

}  // namespace Scripts
