#pragma once

#include <string>
#include <vector>

#include "core/analytics/run_events.h"
#include "engine/scene/ref.h"
#include "hero/health/damage_source_type.h"
#include "hero/run/ability_info.h"
#include "hero/run/run_events.h"

namespace Scripts {

class PlayerController;
class PlayerHealthBehaviour;
struct ItemData;

/// The experience that one room of a location yields.
struct ExperienceValue {
  float Value = 0;
  int RoomIndex = 0;
};

/// The hub of a run: everything that the current run has gathered, from its first room to the menu.
///
/// Each group of operations below has a source file of its own, and all share the `RunState`.
class PlayerLevelManager {
 public:
  static void Initialize();

  // The live hero; empty outside a run.
  static const engine::Ref<Scripts::PlayerController>& PlayerController();
  static void SetPlayerController(Scripts::PlayerController& controller);
  static const engine::Ref<PlayerHealthBehaviour>& PlayerHealth();
  static void SetPlayerHealth(PlayerHealthBehaviour& health);

  // Experience.
  /// Gains one level at most; what is left over waits for `AfterAbilitySelect`.
  static void GetExperience(float experienceValue);
  /// The level-up's choice has closed.
  static void AfterAbilitySelect();
  /// Grants what the next level needs.
  static void LevelUp();
  static void CalculateExperienceForNextLevel();
  /// Shares the run's experience among the rooms of the current location.
  static void CalculateExperienceForWorld();
  /// 0 in a room that has no share.
  static float ExperienceForRoom();
  static const std::vector<ExperienceValue>& ExperienceForEntireWorld();
  /// Counted from 0.
  static int PlayerCurrentLevel();
  static float RequiredExperience();
  static float CurrentExperienceProgress();

  // The hero's numbers.
  /// The damage of one hit.
  static int CurrentRangeDamage();
  static float AttackBoost();
  /// In per cent.
  static float CritChance();
  static float CritDamage();
  static float BaseCritChance();
  static void SetBaseCritChance(float value);
  static float BaseCritDamage();
  static void SetBaseCritDamage(float value);
  static const std::vector<AbilityInfo>& CollectedAbilities();
  static int AppliedAbilitiesCountByType(AbilityType abilityType);
  /// Whether kills heal the hero.
  static bool CheckIfCanHeal();
  /// One figure for the hero's strength, for developers.
  static int PowerLevel();

  // Counters.
  static void UpdateDamageValues(float value, DamageSourceType damageSourceType);
  static void UpdateKillCount();
  static int KillsCount();
  /// What a fought room pays for so many kills, by the loot table's row of the account's level.
  static float CoinsForKills(int kills);
  static float MeleeDamageDealt();
  static float RangeDamageDealt();
  static float UltDamageDealt();
  static float MeleeDamageTaken();
  static float RangeDamageTaken();
  /// Starts a slice of playing time.
  static void SetDate();
  /// Adds the running slice to the playing time, and starts another.
  static void CalculateSessionTime();
  static double SessionTimeInSeconds();
  /// The whole days since the game was first started.
  static int FirstLoadDate();
  /// Where the run stands, for the analytics.
  static RunAttributes Attributes();

  // Revives and the wheel's videos.
  /// A revive was paid for with a video.
  static void OnPlayerRevive();
  /// A revive was paid for with one that was bought.
  static void OnPlayerReviveForCollected();
  static void CollectRevives(int addRevivesCount);
  static int CollectedRevivesCount();
  static int RevivesCount();
  static bool ReviveWasUsed();
  static int ReviveRoomIndex();
  static const std::string& ReviveSource();
  static float RemainRvForWheel();
  static void SetRemainRvForWheel(float value);

  // The saved run.
  /// True from a launch that found one until it has been resumed or declined.
  static bool ProgressExists();
  /// Saves the run, or deletes the saved one when there is nothing to resume.
  static void OnPlayerGoesToOffline();
  static void LoadSavedProgress();
  static void ResetSavedProgress();
  /// Hands a resumed run's health to the hero, which ends the resume.
  static void GetCurrentHealthValues();
  /// Notes the hero's health for the next save.
  static void SetHealthValue(float currentHealthValue, float maxHealthDecrease);
  static const std::vector<ItemData>& CollectedItems();
};

}  // namespace Scripts
