/*
 * Answers events with pickups, which leave here in two ways. Weapons, scrolls and badges are
 * thrown with a reference to the hero and not tracked further. Hearts and charge cells go through
 * DropHoming, which lists and throws them, and then FlyHome, which brings them to the hero and
 * publishes their reward. The lists let Purge clear the floor when the game state changes. The
 * hero must have been handed over through SetPlayerObject before enemies or drops need him.
 */
#include "hero/drops/drop_manager_behaviour.h"

#include <utility>

#include "core/events/pub_sub_manager.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "framework/global_context.h"
#include "hero/drops/drop_object.h"
#include "hero/drops/drop_throw.h"
#include "hero/health/health_events.h"
#include "hero/ultimates/ultimate_events.h"
#include "progression/account/game_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_drop_events.h"
#include "world/enemies/enemy_events.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

const DropThrow kItemThrow{.radius = {0.5f, 2}};
const DropThrow kScrollThrow{.radius = {0, 1}};
const DropThrow kHomingThrow{
    .radius = {0.5f, 2}, .jumpPower = {1.5f, 2.5f}, .duration = {0.2f, 0.35f}, .delay = {0.05f, 0.1f}};

constexpr int kMaxEquipmentPerRun = 2;
constexpr float kUsualEquipmentChance = 0.022f;

constexpr float kShortestRest = 0.25f;
constexpr float kLongestRest = 0.7f;
constexpr float kHomingSpeed = 60;
constexpr float kHomingReach = 0.5f;

struct DropState {
  /// Only a room's first kill rolls for equipment.
  bool firstEnemy = false;
};

// The item is rolled at the moment of the drop, not when it is picked up. The pickup becomes
// active last, when its throw and its item are set.
void DropItem(const engine::Template& source, const DropThrow& way, const engine::Vec3& position,
              ItemReviewData (*roll)(), const engine::Ref<engine::Object>& player) {
  engine::Object& pickup = engine::InstantiateInactive(source);
  way.Launch(pickup, position);
  pickup.Require<DropObject>().SetWeaponInfo(roll(), player);
  pickup.SetActive(true);
}

}  // namespace

void DropManagerBehaviour::Describe(engine::Fields& fields) {
  fields.Required("experienceObjectTemplate", experienceObjectTemplate);
  fields("coinsDropSound", coinsDropSound);
  fields("coinsCollectSound", coinsCollectSound);
  fields.Required("weaponTemplate", weaponTemplate);
  fields.Required("scrollTemplate", scrollTemplate);
  fields.Required("badgesTemplate", badgesTemplate);
  fields.Required("ultimateObjectTemplate", ultimateObjectTemplate);
  fields.Required("hearthObjectTemplate", hearthObjectTemplate);
  fields.Required("enemyHealthBarTemplate", enemyHealthBarTemplate);
  fields("chargeCellDropCount", chargeCellDropCount);
  fields.Required("textObjectTemplate", textObjectTemplate);
  fields.Required("textAlphaAnimationCurve", textAlphaAnimationCurve);
  fields.Required("textSizeAnimationCurve", textSizeAnimationCurve);
  fields("textAnimationDuration", textAnimationDuration);
  fields("textMoveSpeed", textMoveSpeed);
  fields("textCeiling", textCeiling);
  fields.Required("textPresetList", textPresetList);
}

void DropManagerBehaviour::OnCreate() {
  using Self = DropManagerBehaviour;
  PubSubManager::RegisterListener<DropTextEvent>({this, &Self::DropText}, true);
  PubSubManager::RegisterListener<DropExperienceEvent>(
      {this, [this](const DropExperienceEvent& event) { DropExperience(event.Position, 1); }}, true);
  PubSubManager::RegisterListener<DropWeaponEvent>({this, &Self::DropWeapon}, true);
  PubSubManager::RegisterListener<DropBadgesEvent>({this, &Self::DropBadges}, true);
  PubSubManager::RegisterListener<DropScrollEvent>({this, &Self::DropScroll}, true);
  PubSubManager::RegisterListener<DropUltimateObjectEvent>({this, &Self::DropUltimateObject}, true);
  PubSubManager::RegisterListener<ForceCollectExperience>({this, &Self::ForceCollect}, true);
  PubSubManager::RegisterListener<CollectExperienceEvent>({this, &Self::OnCollectExperience}, true);
  PubSubManager::RegisterListener<SetEnemyHealthBar>({this, &Self::SpawnEnemyHealthBar}, true);
  PubSubManager::RegisterListener<GetPlayerTransform>({this, &Self::ReturnPlayerTransform}, true);
  PubSubManager::RegisterListener<DropHearthObjectEvent>({this, &Self::DropHearth}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &Self::OnGameStateChange}, true);
}

void DropManagerBehaviour::OnGameStateChange(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    // Allows one roll for equipment in the room that follows. The flag starts false, so kills
    // before the first completed room roll nothing.
    case GameState::LevelComplete: engine::State<DropState>().firstEnemy = true; break;
    // The count of equipment goes back to zero here alone, so the limit holds across all rooms of
    // a run.
    case GameState::Menu: weaponDropPerGame = 0; [[fallthrough]];
    case GameState::PreGame:
    case GameState::LevelFailed:
    case GameState::LocationComplete:
    case GameState::CalculateCollectedItems: Purge(); break;
    default: break;
  }
}

void DropManagerBehaviour::Purge() {
  canPlaySound = true;
  // Ends flights under way, so that hearts and charge cells cleared here pay out nothing.
  StopAllRoutines();
  for (Objects* list :
       {&droppedExperienceObjects, &droppedHearthObjects, &droppedTextObjects, &droppedUltimateObjects}) {
    // The list is emptied before its drops are destroyed, so the loop walks a copy of its own that
    // nothing else can change.
    for (const auto& drop : std::exchange(*list, {})) {
      if (drop) drop->Destroy();
    }
  }
}

void DropManagerBehaviour::SpawnEnemyHealthBar(const SetEnemyHealthBar& event) {
  engine::Instantiate(*enemyHealthBarTemplate)
      .Require<EnemyHealthBar>()
      .SetEnemy(*event.EnemyObject, event.StartHealth);
  // The same event thus gives a new enemy both its health bar and its target.
  ReturnPlayerTransform({event.EnemyObject});
}

void DropManagerBehaviour::ReturnPlayerTransform(const GetPlayerTransform& event) {
  // Despite its name, GetTarget is handed the hero here as the enemy's target.
  event.EnemyObject->Require<EnemyController>().GetTarget(playerTransform);
}

void DropManagerBehaviour::DropWeapon(const DropWeaponEvent& event) {
  // The exchange reads and clears the flag in one step, so the first kill uses up the room's roll
  // even when the roll fails.
  if (weaponDropPerGame >= kMaxEquipmentPerRun || !std::exchange(engine::State<DropState>().firstEnemy, false)) return;

  // The chance is looked up by game level. At the usual 0.022 about one room in 45 yields
  // equipment.
  const float chance = Brimsel::GlobalContext::Flight().GetFlightValue(
      Brimsel::FlightTableKeys::LOOT_TABLE, std::to_string(GameLevelManager::CurrentGameLevel()), "RoomGear",
      kUsualEquipmentChance, Brimsel::FlightRanges::CHANCE);
  if (engine::Random::Value() > chance) return;

  DropItem(*weaponTemplate, kItemThrow, event.Position, &InventoryManager::GetRandomItem, playerTransform);
  // Counted only after a real drop, so failed rolls do not use up the run's limit.
  ++weaponDropPerGame;
}

void DropManagerBehaviour::DropScroll(const DropScrollEvent& event) {
  DropItem(*scrollTemplate, kScrollThrow, event.Position, &InventoryManager::GetRandomScroll, playerTransform);
}

void DropManagerBehaviour::DropBadges(const DropBadgesEvent& event) {
  // Each badge is a pickup of its own, and an amount of zero throws none.
  for (int i = 0; i < event.Amount; ++i) {
    DropItem(*badgesTemplate, kItemThrow, event.Position, &InventoryManager::GetBadge, playerTransform);
  }
}

void DropManagerBehaviour::DropHearth(const DropHearthObjectEvent& event) {
  for (int i = 0; i < event.HearthsCount; ++i) {
    DropHoming(*hearthObjectTemplate, event.ObjectPosition, droppedHearthObjects,
               [percent = event.HealthValuePercent] { PubSubManager::Publish(HearthHealPlayerEvent{percent}); });
  }
}

void DropManagerBehaviour::DropUltimateObject(const DropUltimateObjectEvent& event) {
  // The count may be fractional and is then rounded up: 5 gives five cells, 2.5 gives three. Each
  // adds 1 to the progress.
  for (int i = 0; float(i) < chargeCellDropCount; ++i) {
    DropHoming(*ultimateObjectTemplate, event.ObjectPosition, droppedUltimateObjects,
               [] { PubSubManager::Publish(IncreaseUltimateProgressEvent{1}); });
  }
}

void DropManagerBehaviour::DropHoming(const engine::Template& source, const engine::Vec3& position, Objects& list,
                                      engine::Listener<> onArrival) {
  engine::Object& drop = engine::Instantiate(source, position);
  // Listed before the throw, so that Purge also finds a drop that is still in the air.
  list.emplace_back(drop);
  // The list is captured by reference and used after the throw, so it has to be one of this
  // object's own members.
  kHomingThrow.Launch(drop, position).OnComplete({this, [this, &drop, &list, onArrival] {
                                                    // A drop that is already being destroyed when its
                                                    // throw completes starts no flight.
                                                    if (!drop.IsDoomed()) StartRoutine(FlyHome(drop, &list, onArrival));
                                                  }});
}

// Holds the drop by Ref because it may be destroyed between two frames of the wait or the flight.
engine::Routine DropManagerBehaviour::FlyHome(engine::Ref<engine::Object> drop, Objects* list,
                                              engine::Listener<> onArrival) {
  // The random rest keeps drops of one enemy from all setting off together.
  co_await engine::Seconds{engine::Random::Range(kShortestRest, kLongestRest)};
  // If the hero is gone the loop ends as well, and the drop pays out from where it is.
  while (drop && playerTransform && glm::distance(PlayerPosition(), drop->Position()) > kHomingReach) {
    // The hero's position is read anew each frame, so the drop follows him as he runs. At 60
    // frames a second a step is 1 unit.
    drop->SetPosition(engine::MoveTowards(drop->Position(), PlayerPosition(), kHomingSpeed * engine::Time::Delta()));
    co_await engine::NextFrame{};
  }
  // A drop destroyed on the way brings no reward.
  if (!drop) co_return;
  // Taken off the list before it is destroyed, and the reward comes last, so a listener finds the
  // drop already gone from the list.
  std::erase(*list, drop);
  drop->Destroy();
  onArrival();
}

}  // namespace Scripts
