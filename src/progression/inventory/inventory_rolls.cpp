/*
 * Makes random drops by drawing a definition and a rarity separately, each by weight. Two chests
 * take their rarity weights from game config values, while ordinary drops and the epic chest use
 * the weights in their own rarity table. Materials skip the weighted draw and take a fixed rarity
 * row.
 */
#include "core/math/custom_extensions.h"
#include "engine/math/random.h"
#include "framework/global_context.h"
#include "progression/inventory/inventory_state.h"

namespace Scripts {
namespace {

// Keeps the order of the rows, so an index drawn from the weights is also the index of the rarity.
std::vector<float> WeightsOf(const std::vector<EquipmentRarity>& rarities) {
  std::vector<float> weights;
  for (const EquipmentRarity& rarity : rarities) weights.push_back(rarity.rarityApplyChance);
  return weights;
}

float ChestRate(std::string_view key, float defaultRate) {
  return Brimsel::GlobalContext::Flight().GetFlightValue(Brimsel::FlightTableKeys::GAME_CONFIG, key,
                                                         Brimsel::FlightColumnKeys::CONFIG_VALUE, defaultRate,
                                                         Brimsel::FlightRanges::CHANCE);
}

/// Draws the definition first, then the rarity.
ItemReviewData RollItem(const std::vector<EquipmentRarity>& rarities, const std::vector<float>& weights) {
  const auto& equipment = InventoryManager::AllEquipment();
  const int definition = CustomExtensions::GetRandomIndexByValueAsChance(
      equipment, [](const auto& settings) { return settings->equipmentGpDropChange; });
  // Both lookups use at(), so an index outside a list throws. The rarity pointer goes into the
  // caller's table, which must therefore outlive the result.
  return {.EquipmentSettings = equipment.at(definition),
          .Rarity = &rarities.at(CustomExtensions::GetRandomIndexByValueAsChance(weights))};
}

}  // namespace

ItemReviewData InventoryManager::GetRandomItem() {
  return RollItem(ItemsRaritySettings().itemRarity, WeightsOf(ItemsRaritySettings().itemRarity));
}

// Weights pair with rows by position, so the table needs its common row first and its great row
// second. With the defaults 0.8 and 0.2, row 0 comes up four times as often as row 1.
ItemReviewData InventoryManager::GetRandomItemChestDefault() {
  return RollItem(ItemsRaritySettings().defaultChestRarity,
                  {ChestRate("FreeChestDropRatesCommon", 0.8f), ChestRate("FreeChestDropRatesGreat", 0.2f)});
}

ItemReviewData InventoryManager::GetRandomItemChestPremium() {
  return RollItem(ItemsRaritySettings().premiumChestRarity,
                  {ChestRate("PremiumChestDropRatesGreat", 0.5f), ChestRate("PremiumChestDropRatesRare", 0.44f),
                   ChestRate("PremiumChestDropRatesEpic", 0.06f)});
}

ItemReviewData InventoryManager::GetRandomItemChestEpic() {
  return RollItem(ItemsRaritySettings().epicChestRarity, WeightsOf(ItemsRaritySettings().epicChestRarity));
}

ItemReviewData InventoryManager::GetRandomScroll() {
  return {.MaterialType = MaterialType(engine::Random::Range(0, int(MaterialType::ScrollsForAmulet))),
          .Rarity = &ItemsRaritySettings().itemRarity.at(0)};
}

ItemReviewData InventoryManager::GetBadge() {
  return {.MaterialType = MaterialType::Crystals, .Rarity = &ItemsRaritySettings().itemRarity.at(1)};
}

// The reference points into the shared settings, so copy the bonus to keep it beyond them.
const ItemBonusValue& InventoryManager::GetRandomBonusForItem() {
  const std::vector<ItemBonusValue>& bonuses = InventoryState::Get().itemBonusSettings->itemBonusValues;
  return bonuses.at(engine::Random::Range(0, int(bonuses.size())));
}

}  // namespace Scripts
