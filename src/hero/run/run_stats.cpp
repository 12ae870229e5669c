// The hero's numbers, and the abilities that change them.
#include <algorithm>

#include "engine/math/numbers.h"
#include "framework/br_debug.h"
#include "hero/abilities/ability_settings.h"
#include "hero/abilities/stat_abilities.h"
#include "hero/controller/player_controller.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/run_state.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {

// Is called once for each ability taken, repeats included, and the effects add up. Both lists grow
// together: one holds the types for saving and counting, the other the settings that `PowerLevel`
// reads.
void RunState::RecordAbility(AbilitySettings& settings) {
  const AbilityType type = settings.AbilityType();
  run.collectedAbilitiesInfo.push_back({type});
  run.collectedAbilities.emplace_back(settings);

  if (type == AbilityType::CritChanceUp) {
    run.critChanceAdditionalValue += settings.AbilityEffect<CritUp>().CritChanceIncreaseValue();
    run.critDamageAdditionalValue += settings.AbilityEffect<CritUp>().CritIncreaseValue();
  }
  // The boost starts at 1 and grows by adding, so two abilities of 0.25 make 1.5 and not 1.5625.
  if (type == AbilityType::DamageUp) run.attackBoost += settings.AbilityEffect<DamageUp>().DamageMultiplierPercent();
  // A flag, so taking the ability again makes the experience factor no larger.
  if (type == AbilityType::SmartEffect) run.isSmartEffect = true;
}

// Needs an equipped range weapon, whose settings it reads. With an attack of 100, a bonus of 20, a
// boost of 1.5 and a modifier of 0.5 the hit is 90; the fraction is cut only at the end.
int PlayerLevelManager::CurrentRangeDamage() {
  const float attack = InventoryManager::GetAllEquippedItemAttack() + HeroLevelingManager::HeroDamage();
  const auto weapon = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::RangeWeapon).EquipmentSettings;
  return engine::TruncateToInt((attack + weapon->bonusValue) * AttackBoost() * weapon->damageModifier);
}

float PlayerLevelManager::AttackBoost() { return CurrentRun().attackBoost; }
// The base outlasts the run, while the added part goes when the menu replaces the run. A base of
// 2.5 with 10 added gives 12.5.
float PlayerLevelManager::CritChance() { return BaseCritChance() + CurrentRun().critChanceAdditionalValue; }
float PlayerLevelManager::CritDamage() { return BaseCritDamage() + CurrentRun().critDamageAdditionalValue; }
float PlayerLevelManager::BaseCritChance() { return RunState::Get().baseCritChance; }
void PlayerLevelManager::SetBaseCritChance(float value) { RunState::Get().baseCritChance = value; }
float PlayerLevelManager::BaseCritDamage() { return RunState::Get().baseCritDamage; }
void PlayerLevelManager::SetBaseCritDamage(float value) { RunState::Get().baseCritDamage = value; }

const std::vector<AbilityInfo>& PlayerLevelManager::CollectedAbilities() { return CurrentRun().collectedAbilitiesInfo; }

// Repeats count, so an ability taken three times gives 3.
int PlayerLevelManager::AppliedAbilitiesCountByType(AbilityType abilityType) {
  return int(std::ranges::count(CollectedAbilities(), abilityType, &AbilityInfo::AbilityTypeInfo));
}

bool PlayerLevelManager::CheckIfCanHeal() { return AppliedAbilitiesCountByType(AbilityType::KillLifeSteal) > 0; }

int PlayerLevelManager::PowerLevel() {
  const float speed = PlayerController()->TotalSpeed();
  const float dodge = PlayerController()->TotalDodge();
  const float armor = TalentsManager::ValueOf(TalentType::Armor);
  // Counts the equipment's attack alone, without the hero's own damage that `CurrentRangeDamage`
  // adds.
  const float damage = 2 * InventoryManager::GetAllEquippedItemAttack() * (speed + 1);
  const float health = PlayerHealth()->HealthMaxValue() * 0.5f * (dodge + 1);
  float abilityModifier = 1;
  for (const auto& ability : CurrentRun().collectedAbilities) {
    // A multiplier of 0 is passed over, as it would turn the whole figure to 0.
    if (ability->PowerLevelMultifier() > 0) abilityModifier *= ability->PowerLevelMultifier();
  }

  const int power = engine::RoundToInt((damage + health + armor) * abilityModifier);
  Brimsel::BrDebug::DebugFormat(
      "PowerLevel", "damage = {0}, HP = {1}, DR = {2}, PL = {3}, speed = {4}, dodge = {5}, abilityModifier = {6}",
      damage, health, armor, power, speed, dodge, abilityModifier);
  return power;
}

}  // namespace Scripts
