#pragma once

#include <string>
#include <vector>

#include "engine/scene/state.h"
#include "engine/time/date_time.h"
#include "hero/run/player_level_manager.h"
#include "hero/run/player_level_progression.h"
#include "hero/run/saved_progress.h"

// What the source files of `PlayerLevelManager` share. Nothing else includes this.
namespace Scripts {

class AbilitySettings;

/// What lasts for one run. The menu replaces it with a new one.
struct Run {
  int playerCurrentLevel = 0;
  /// 1 while a level waits for its choice.
  int receivedLevels = 0;
  float requiredExperience = 0;
  float currentExperienceProgress = 0;
  /// The overflow of a level-up, and whatever arrives while it is held.
  float experienceDelta = 0;

  std::vector<AbilityInfo> collectedAbilitiesInfo;
  std::vector<engine::Ref<AbilitySettings>> collectedAbilities;
  std::vector<ItemData> collectedItems;
  bool isSmartEffect = false;
  float critChanceAdditionalValue = 0;
  float critDamageAdditionalValue = 0;
  float attackBoost = 1;

  float meleeDamageDealt = 0;
  float rangeDamageDealt = 0;
  float ultDamageDealt = 0;
  float meleeDamageTaken = 0;
  float rangeDamageTaken = 0;
  int killsCount = 0;
  /// Since the last room that paid for them.
  int roomKillsCount = 0;
  double startSessionTime = 0;
  double sessionTimeInSeconds = 0;

  /// The revives by video that are left.
  int revivesCount = 1;
  bool reviveWasUsed = false;
  std::string reviveSource = "none";
  int reviveRoomIndex = 0;
};

/// The hub's state: the current run, and what outlasts it.
struct RunState {
  static RunState& Get() { return engine::State<RunState>(); }

  /// Reads the bought revives, the wheel's videos and the first day of play.
  void LoadAllowances();
  void RecordAbility(AbilitySettings& settings);
  void ListenForItems();
  /// Pays for a fought room's kills and reports it.
  void CompleteRoom();

  Run run;

  engine::Ref<PlayerController> playerController;
  engine::Ref<PlayerHealthBehaviour> playerHealth;
  engine::Ref<PlayerLevelProgression> playerLevelProgression;
  std::vector<ExperienceValue> experienceForEntireWorld;
  float baseCritChance = 2.5f;
  float baseCritDamage = 1.25f;

  int collectedRevivesCount = 0;
  float remainRvForWheel = 0;
  engine::DateTime firstLoadDate;

  bool progressExists = false;
  /// The current room is the one that a resume rebuilt.
  bool afterProgress = false;
  SavedProgress loadedProgress;
  float currentHealthValue = 0;
  float maxHealthDecrease = 0;
};

inline Run& CurrentRun() { return RunState::Get().run; }

}  // namespace Scripts
