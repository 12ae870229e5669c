/*
 * Loads the ability catalogue, the packs and the level-up table into one shared state and draws
 * offers from it. Events maintain the list of taken once-only abilities: an added ability joins
 * it, and the return to the menu empties it. Both candidate lists are filtered against it, one
 * built from table indices and the other from a pack. `Initialize` has to run first, as it fills
 * the state and registers the listeners.
 */
#include "hero/abilities/abilities_manager.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/custom_extensions.h"
#include "engine/assets/assets.h"
#include "framework/global_context.h"
#include "hero/abilities/ability_events.h"
#include "hero/choices/custom_function_manager.h"

namespace Scripts {
namespace {

struct AbilitiesState {
  AbilityList allAbilities;
  AbilityList unAvailableAbilities;
  std::vector<engine::Ref<AbilitiesPack>> allAbilityPacks;
  LevelAbilityDictionary levelAbilityDictionary;
  std::vector<int> chosenList;
};

AbilitiesState& Self() { return engine::State<AbilitiesState>(); }

/// The first of the assets whose `property` has that value, or an empty reference.
template <class Asset, class Value>
engine::Ref<Asset> FirstWith(const std::vector<engine::Ref<Asset>>& assets, Value (Asset::*property)() const,
                             Value value) {
  // The property is read through each reference, so no entry of the list may be empty.
  const auto found = std::ranges::find(assets, value, property);
  return found == assets.end() ? nullptr : *found;
}

int PickCount(SelectAbilityPanelType packType) {
  switch (packType) {
    case SelectAbilityPanelType::LevelUp:
    case SelectAbilityPanelType::WheelOfFortune:
    case SelectAbilityPanelType::BonusAbility: return 3;
    case SelectAbilityPanelType::Angel:
    case SelectAbilityPanelType::Devil: return 1;
    default: return 0;
  }
}

void OnAbilityAdded(const AddAbilityToPlayerEvent& event) {
  // Abilities replayed from a saved run arrive by the same event, so a resumed run gets its
  // exclusions back. A repeated entry does no harm, as the lookups ask only whether there is one.
  if (event.AbilitySettings->CanBeOnlyOne()) Self().unAvailableAbilities.push_back(event.AbilitySettings);
}

void OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState == GameState::Menu) Self().unAvailableAbilities.clear();
}

}  // namespace

void AbilitiesManager::Initialize() {
  Self().allAbilities = engine::Assets::LoadAll<AbilitySettings>("Abilities");
  Self().allAbilityPacks = engine::Assets::LoadAll<AbilitiesPack>("Abilities/AbilityPacks");
  // Without the table the dictionary stays empty, and `AbilitiesListByLevel` then answers with
  // empty lists.
  if (const auto* table =
          Brimsel::GlobalContext::Flight().GetFlightTableData(Brimsel::FlightTableKeys::ABILITYARRAY_LEVELUP)) {
    Self().levelAbilityDictionary = CustomFunctionManager::InitDataDictionary(*table);
  }
  PubSubManager::RegisterListener<AddAbilityToPlayerEvent>(&OnAbilityAdded, false);
  PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChange, false);
}

const LevelAbilityDictionary& AbilitiesManager::GetLevelAbilityDictionary() { return Self().levelAbilityDictionary; }

const RandomDataCell* AbilitiesManager::FindLevelCell(int level, int worldIndex) {
  const auto world = GetLevelAbilityDictionary().find(worldIndex);
  if (world == GetLevelAbilityDictionary().end()) return nullptr;
  const auto cell = std::ranges::find(world->second, level, &RandomDataCell::LevelIndex);
  // Points into the shared dictionary, so it lasts only until that is replaced.
  return cell == world->second.end() ? nullptr : &*cell;
}

AbilityList AbilitiesManager::AbilitiesListByLevel(int level, int worldIndex, int random) {
  const RandomDataCell* cell = FindLevelCell(level, worldIndex);
  if (!cell || random < 0 || random >= std::ssize(cell->RandomArrays)) return {};

  AbilityList candidates;
  // Repetitions survive the filter: the array {4, 4, 7} with 7 already taken gives ability 4
  // twice.
  for (const int index : cell->RandomArrays[random]) {
    if (FirstWith(Self().unAvailableAbilities, &AbilitySettings::AbilityIndex, index)) continue;
    if (auto ability = FirstWith(Self().allAbilities, &AbilitySettings::AbilityIndex, index)) {
      candidates.push_back(ability);
    }
  }
  return candidates;
}

AbilityList AbilitiesManager::AbilitiesListByType(SelectAbilityPanelType abilityPackType) {
  const auto pack = FirstWith(Self().allAbilityPacks, &AbilitiesPack::AbilityPackType, abilityPackType);
  if (!pack) return {};

  // A copy, so that the filter does not remove abilities from the pack itself.
  AbilityList candidates = pack->Abilities();
  std::erase_if(candidates, [](const auto& ability) {
    // Compares by type, where the level list compares by index: a taken ability also rules out
    // others of its type in the pack.
    return bool(FirstWith(Self().unAvailableAbilities, &AbilitySettings::AbilityType, ability->AbilityType()));
  });
  return candidates;
}

AbilityList AbilitiesManager::GetRandomAbilitiesByPackType(SelectAbilityPanelType abilitiesPackType) {
  const AbilityList candidates = AbilitiesListByType(abilitiesPackType);
  AbilityList picks;
  // Picks are drawn with replacement, so a single candidate fills all three places of a level-up.
  // The empty check keeps the draw from indexing an empty list.
  while (!candidates.empty() && std::ssize(picks) < PickCount(abilitiesPackType)) {
    picks.push_back(
        candidates[CustomExtensions::GetRandomIndexByValueAsChance(candidates, &AbilitySettings::AbilityDropChange)]);
  }
  // Added outside the draw and the filter, so an angel's offer has two entries, or just this one
  // when no candidate is left.
  if (abilitiesPackType == SelectAbilityPanelType::Angel) picks.push_back(GetAbilityByType(AbilityType::Heal));
  return picks;
}

engine::Ref<AbilitySettings> AbilitiesManager::GetAbilityByType(AbilityType abilityType) {
  return FirstWith(Self().allAbilities, &AbilitySettings::AbilityType, abilityType);
}

std::vector<int>& AbilitiesManager::ChosenList() { return Self().chosenList; }

}  // namespace Scripts
