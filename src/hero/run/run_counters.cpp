// What a run counts, and what a cleared room pays and reports.
#include <cmath>

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/math/numbers.h"
#include "engine/time/clock.h"
#include "framework/global_context.h"
#include "hero/run/run_state.h"
#include "progression/account/game_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using engine::TruncateToInt;

constexpr int kUsualCoinsPerKill = 16;
constexpr char kNothing[] = "none";

// Stays in double: seconds counted from the year 1 are near 64 billion, where neighbouring floats
// lie 4096 apart. The cast before the division keeps the fraction of a second.
double NowInSeconds() { return double(engine::Clock::Now().ticks) / engine::kTicksPerSecond; }

// A slot without settings reports "none", so the analytics field is filled either way.
std::string EquippedName(EquipmentType type) {
  const auto settings = InventoryManager::GetLastEquippedItemByItemType(type).EquipmentSettings;
  return settings ? settings->equipmentNameForEvent : kNothing;
}

}  // namespace

// Enemy sources count as damage taken and player sources as damage dealt. Obstacles and `Any` are
// listed but add to neither, so the totals can be less than all the health lost.
void PlayerLevelManager::UpdateDamageValues(float value, DamageSourceType damageSourceType) {
  Run& run = CurrentRun();
  switch (damageSourceType) {
    case DamageSourceType::EnemyMelee: run.meleeDamageTaken += value; break;
    case DamageSourceType::EnemyRange: run.rangeDamageTaken += value; break;
    case DamageSourceType::PlayerUlty: run.ultDamageDealt += value; break;
    case DamageSourceType::PlayerMelee: run.meleeDamageDealt += value; break;
    case DamageSourceType::PlayerRange: run.rangeDamageDealt += value; break;
    case DamageSourceType::Any:
    case DamageSourceType::ObstaclesDamage: break;
  }
}

// The first counter runs for the whole run and is saved with it. The second is emptied by
// `CompleteRoom` when it pays, and is not part of the saved run.
void PlayerLevelManager::UpdateKillCount() {
  ++CurrentRun().killsCount;
  ++CurrentRun().roomKillsCount;
}

int PlayerLevelManager::KillsCount() { return CurrentRun().killsCount; }
float PlayerLevelManager::MeleeDamageDealt() { return CurrentRun().meleeDamageDealt; }
float PlayerLevelManager::RangeDamageDealt() { return CurrentRun().rangeDamageDealt; }
float PlayerLevelManager::UltDamageDealt() { return CurrentRun().ultDamageDealt; }
float PlayerLevelManager::MeleeDamageTaken() { return CurrentRun().meleeDamageTaken; }
float PlayerLevelManager::RangeDamageTaken() { return CurrentRun().rangeDamageTaken; }

void PlayerLevelManager::SetDate() { CurrentRun().startSessionTime = NowInSeconds(); }

// The slice's length is taken without its sign, so a clock set back by 60 seconds adds 60 rather
// than taking them away. As a new slice starts at once, calling this twice in a row counts no time
// double.
void PlayerLevelManager::CalculateSessionTime() {
  Run& run = CurrentRun();
  // The first tutorial run starts with no slice running, which would otherwise count from the year 1.
  if (run.startSessionTime != 0) run.sessionTimeInSeconds += float(std::abs(run.startSessionTime - NowInSeconds()));
  SetDate();
}

double PlayerLevelManager::SessionTimeInSeconds() { return CurrentRun().sessionTimeInSeconds; }

// Reads the state as it stands at the call. The running slice is not in `TimeSec`, so
// `CalculateSessionTime` has to come first where the time must be up to date.
RunAttributes PlayerLevelManager::Attributes() {
  const Run& run = CurrentRun();
  const auto& hero = HeroLevelingManager::SelectedHero();
  const bool isHard = GameDifficultyManager::Instance().CurrentDifficultyType() == DifficultyType::HardMode;
  // The session's coins fill both `CoinCount` and `XpCount`. Fractions are cut here and in the
  // damage figures, so 12.9 is reported as 12.
  const int coins = TruncateToInt(GameCurrencyManager::SessionCurrencyAmount());
  // A revive room of 0 means that no revive has been recorded, and goes out as -1.
  return {
      .WorldID = LocationManager::CurrentLocationIndex(),
      .RoomCount = LocationManager::CurrentRoomIndex(),
      .GameMode = isHard ? "hard" : "normal",
      .TimeSec = TruncateToInt(run.sessionTimeInSeconds),
      .FirstVictory = LocationManager::IsFirstWin(),
      .Victory = GameStateManager::CurrentState() == GameState::LocationComplete,
      .CharacterName = hero.Name,
      .CharacterLevel = HeroLevelingManager::GetHeroLevel(hero),
      .CoinCount = coins,
      .XpCount = coins,
      .XpLevel = run.playerCurrentLevel,
      .SapphireCount = TruncateToInt(PremiumCurrencyManager::SessionPremiumCurrencyAmount()),
      .ItemCount = int(run.collectedItems.size()),
      .ScrollCount = 0,
      .Revive = run.reviveSource,
      .ReviveRoom = run.reviveRoomIndex != 0 ? run.reviveRoomIndex : -1,
      .KillCount = run.killsCount,
      .MeleeDamageDealt = TruncateToInt(run.meleeDamageDealt),
      .RangedDamageDealt = TruncateToInt(run.rangeDamageDealt),
      .UltDamageDealt = TruncateToInt(run.ultDamageDealt),
      .MeleeDamageTaken = TruncateToInt(run.meleeDamageTaken),
      .RangedDamageTaken = TruncateToInt(run.rangeDamageTaken),
      .EquipMelee = EquippedName(EquipmentType::MeleeWeapon),
      .EquipRanged = EquippedName(EquipmentType::RangeWeapon),
      .EquipRingL = kNothing,
      .EquipRingR = kNothing,
      .EquipSpiritL = kNothing,
      .EquipSpiritR = kNothing,
      .EquipArmor = kNothing,
      .EquipBracelet = kNothing,
      .EquipLocket = kNothing,
      .DayOfPlaying = FirstLoadDate(),
  };
}

float PlayerLevelManager::CoinsForKills(int kills) {
  // The table's rows are named from "1", so account level 0 reads row "1". At 16 coins a kill, 5
  // kills pay 80.
  const int coinsPerKill = Brimsel::GlobalContext::Flight().GetFlightValue(
      Brimsel::FlightTableKeys::LOOT_TABLE, std::to_string(GameLevelManager::CurrentGameLevel() + 1),
      Brimsel::FlightColumnKeys::COINS, kUsualCoinsPerKill, Brimsel::FlightRanges::COUNT);
  // In double, so that no count of kills can overflow the product.
  return float(double(coinsPerKill) * kills);
}

// The order matters: the time and the award must be in place before `Attributes` reads them, or
// the report would lack this room's last slice and its coins.
void RunState::CompleteRoom() {
  PlayerLevelManager::CalculateSessionTime();

  // Emptying the room's count as it is read means that a kill is paid for once; a second call with
  // no new kills awards 0. With 12 kills at 16 coins the award is 192.
  const float award = PlayerLevelManager::CoinsForKills(std::exchange(run.roomKillsCount, 0));
  GameCurrencyManager::SetSessionCurrencyAmount(GameCurrencyManager::SessionCurrencyAmount() + award);

  PubSubManager::Publish(RoomCompleteEvent{PlayerLevelManager::Attributes()});
}

}  // namespace Scripts
