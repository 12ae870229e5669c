/*
 * Carries a test through a run: it prepares the hero, enters rooms, places enemies, takes
 * abilities and imitates a finger on the screen. Rooms are reached by setting the game state and
 * publishing events, and the methods then run frames until the state changes. Most actions end
 * with at least one frame, so a test can check their effect right away. Hero and equipment are
 * chosen before StartRun, and enemies are added once a room is loaded.
 */
#include "game/run_test.h"

#include "core/ui/load_next_room_event.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "playtest/player/profiles.h"
#include "playtest/skip_tutorials.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/location_manager.h"
#include "world/rooms/room_map_load_manager.h"

namespace testing {
namespace {

using engine::Input;
using Kind = engine::InputEvent::Kind;
using Scripts::EnemyController;
using Scripts::GameState;
using Scripts::GameStateManager;
using Scripts::PlayerLevelManager;
using Scripts::PubSubManager;

constexpr engine::Vec2 kFinger{540, 500};
// A target that keeps still and lasts: its body is kinematic, it idles for 100000 seconds, it has
// no Contact child, and its health is high enough to add up many hits.
constexpr char kDummy[] = R"(
extends: Enemies/Base/Enemy
with: {name: Dummy, id: dummy, health: 100000, height: 1.5, model: Models/Monsters/Snapbud, clips: Animations/Monsters/Rooted}
components:
  Body: {isKinematic: true}
  EnemyController: {idleTime: 100000}
children: {Contact: remove}
)";

}  // namespace

void RunTest::BeforeStart() {
  playtest::SkipTutorials();
  engine::Assets::AddFile("Test/Dummy.yaml", kDummy);
  // Without base critical hits, the damage in a test does not depend on chance.
  PlayerLevelManager::SetBaseCritChance(0);
}

void RunTest::Equip(std::string_view itemName) { playtest::Wear(itemName, Scripts::ItemRarityType::Common, 0); }

void RunTest::ChooseHero(std::string_view name) {
  using Scripts::HeroLevelingManager;
  // The name must belong to one of the heroes, because the search result is used directly.
  HeroLevelingManager::SelectHero(*std::ranges::find(HeroLevelingManager::Heroes(), name, &Scripts::Hero::Name));
}

void RunTest::StartRun() {
  RunFrames(2);
  PlayerLevelManager::CalculateExperienceForWorld();
  Scripts::LocationManager::ResetRoomIndex();
  PubSubManager::Publish(Scripts::HidePanelEvent{Scripts::PanelsType::Locations});
  GameStateManager::SetCurrentState(GameState::PreGame);
  PubSubManager::Publish<Scripts::LoadNextRoomEvent>();
  // A failed assertion only leaves this method, and the calling test goes on.
  ASSERT_TRUE(RunUntilState(GameState::LevelComplete));
}

void RunTest::StartEmptyFight() {
  StartRun();
  Hero().Owner().SetPosition({});
  // The first room ends up as complete, so the fight state is set by hand to make the hero act
  // with no enemies around.
  GameStateManager::SetCurrentState(GameState::Game);
  RunFrames(1);
}

void RunTest::GoToRoom(int roomIndex) {
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  // Loading the next room moves one ahead, so the progress is stored one lower: for room 5 it is
  // 4.
  Scripts::LocationManager::LoadSavedProgress(roomIndex - 1, 0);
  GameStateManager::SetCurrentState(GameState::PreGame);
  PubSubManager::Publish<Scripts::LoadNextRoomEvent>();
  ASSERT_TRUE(RunUntil([] { return GameStateManager::CurrentState() != GameState::PreGame; }));
  RunFrames(1);
}

bool RunTest::RunUntilState(GameState state, float seconds) {
  return RunUntil([=] { return GameStateManager::CurrentState() == state; }, seconds);
}

EnemyController& RunTest::AddEnemy(std::string_view templatePath, engine::Vec3 position) {
  const auto& source = engine::Assets::Load<engine::Template>(templatePath);
  EnemyController& enemy = *Scripts::RoomMapLoadManager::Instance()->CreateEnemy(source, position);
  // The new enemy gets one frame to start before the test uses it.
  RunFrames(1);
  return enemy;
}

EnemyController& RunTest::AddDummy(engine::Vec3 position) { return AddEnemy("Test/Dummy", position); }

float RunTest::HealthLost(const EnemyController& enemy) {
  return enemy.HealthBar()->StartHealthValue() - enemy.HealthBar()->CurrentHealthValue();
}

void RunTest::Kill(EnemyController& enemy) {
  // The damage equals the health that is left, and an enemy without a health bar is skipped.
  if (const auto& bar = enemy.HealthBar()) bar->GetDamage(bar->CurrentHealthValue(), Scripts::TextType::DefaultDamage);
}

void RunTest::ClearRoom() {
  // This runs again at each check, so enemies that appear later are killed too, and panels that
  // could hold up the game are closed. It reports true once the fight state has ended.
  const auto finish = [] {
    for (engine::Object* enemy : Scripts::EnemyManager::GetMultipleNearestEnemies({})) {
      Kill(enemy->Require<EnemyController>());
    }
    PubSubManager::Publish<Scripts::HideAllPanelsEvent>();
    return GameStateManager::CurrentState() != GameState::Game;
  };
  ASSERT_TRUE(RunUntil(finish));
  // A level that was gained at the last moment is offered a little later.
  for (int frame = 0; frame < 120; ++frame, RunFrames(1)) finish();
}

void RunTest::Take(Scripts::AbilityType type) {
  PubSubManager::Publish(Scripts::AddAbilityToPlayerEvent{Scripts::AbilitiesManager::GetAbilityByType(type)});
  RunFrames(1);
}

void RunTest::Press() {
  Input::Post({Kind::PointerDown, kFinger});
  RunFrames(1);
}

void RunTest::Drag(engine::Vec2 offset) {
  // The offset counts from the point of the press and not from the last position: after {0, 100},
  // a drag of {0, 150} moves the finger only 50 further.
  Input::Post({Kind::PointerMove, kFinger + offset});
  RunFrames(1);
}

void RunTest::Release() {
  // The finger lifts where it is, so letting go adds no movement of its own.
  Input::Post({Kind::PointerUp, Input::PointerPosition()});
  RunFrames(1);
}

void RunTest::Nudge() {
  Press();
  RunSeconds(0.2f);
  Release();
}

}  // namespace testing
