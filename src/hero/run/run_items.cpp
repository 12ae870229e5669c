// The items that a run has picked up.
#include "core/events/pub_sub_manager.h"
#include "hero/drops/drop_events.h"
#include "hero/run/run_state.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {
namespace {

// Every type but these four, crystals included, would get the plain "Scroll".
std::string ScrollName(MaterialType type) {
  switch (type) {
    case MaterialType::ScrollsForRangeWeapon: return "Weapon Scroll";
    case MaterialType::ScrollsForMeleeWeapon: return "Sword Scroll";
    case MaterialType::ScrollsForArmor: return "Armor Scroll";
    case MaterialType::ScrollsForRing: return "Ring Scroll";
    default: return "Scroll";
  }
}

// The rarity must be set, as its name is read here. The returned reference holds only until the
// next item is added, since the list may move its records.
ItemData& Record(const ItemReviewData& item, std::string name) {
  ItemData& record = CurrentRun().collectedItems.emplace_back();
  record.ItemName = std::move(name);
  record.ItemRarity = item.Rarity->rarityName;
  return record;
}

void RecordMaterial(const ItemReviewData& item, std::string name) {
  ItemData& record = Record(item, std::move(name));
  record.IsMaterial = true;
  record.MaterialType = item.MaterialType;
}

}  // namespace

// A resumed run publishes these same events for its saved items, so its list is rebuilt here and
// not copied. The handlers look up the current run at each event, and so keep working after the
// menu has replaced it.
void RunState::ListenForItems() {
  PubSubManager::RegisterListener<CollectWeaponEvent>(
      [](const auto& event) { Record(event.itemData, event.itemData.EquipmentSettings->equipmentName); }, false);
  PubSubManager::RegisterListener<CollectScrollEvent>(
      [](const auto& event) { RecordMaterial(event.itemData, ScrollName(event.itemData.MaterialType)); }, false);
  // The name is for show; `CollectAgain` knows crystals by their `MaterialType`.
  PubSubManager::RegisterListener<CollectBadgesEvent>(
      [](const auto& event) { RecordMaterial(event.itemData, "Crystal"); }, false);
}

const std::vector<ItemData>& PlayerLevelManager::CollectedItems() { return CurrentRun().collectedItems; }

}  // namespace Scripts
