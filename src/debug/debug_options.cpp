/*
 * Builds the entries of the debug console and carries out their actions. Spawning a monster also
 * starts a routine that copies the enemy's figures into the strings that the read-outs show. The
 * actions that need a hero ask HasHero first and stop if it refuses, while those for stones and
 * the account level go straight to their managers.
 */
#include "debug/debug_options.h"

#include <algorithm>

#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "device/screens/debug_console.h"
#include "engine/assets/assets.h"
#include "engine/assets/map_image.h"
#include "engine/math/numbers.h"
#include "engine/scene/log.h"
#include "framework/global_context.h"
#include "hero/abilities/ability_events.h"
#include "hero/health/player_health_behaviour.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "world/enemies/enemy_controller.h"
#include "world/locations/monster_spawn_manager.h"
#include "world/rooms/room_map_load_manager.h"

namespace Scripts {
namespace {

using device::DebugConsole;

// Bounds only what the console entry offers. SpawnMonster checks the index again, against the list
// that is really there.
constexpr int kLastMonsterIndex = 47;
constexpr float kStones = 10000;

// Takes the presence of the hero's health as the sign of a run. The action's name goes into the
// warning, so that the log tells which entry was refused.
bool HasHero(std::string_view action) {
  if (!PlayerLevelManager::PlayerHealth()) engine::Log::Warning("{} needs a run in progress", action);
  return bool(PlayerLevelManager::PlayerHealth());
}

/// The centre of the room's middle cell, which is in the row above the middle when the rows are even.
engine::Vec3 MiddleCell(const engine::MapImage& map) { return {0, 0, map.Height() % 2 == 0 ? 0.7f : 0.075f}; }

}  // namespace

std::vector<device::DebugEntry> DebugOptions::Entries() {
  // The lambda keeps a reference to the string that is passed in, so a read-out follows later
  // changes without new entries. Pass only members of this object here, as a temporary would be
  // gone by the time it is read.
  const auto readOut = [](const char* displayName, const std::string& text) {
    return device::DebugEntry{.category = "Dungeon", .displayName = displayName, .read = [&text] { return text; }};
  };
  return {
      {.category = "Dungeon",
       .displayName = "Monster Type",
       .read = [this] { return std::to_string(MonsterIndex); },
       .write = [this](int index) { MonsterIndex = index; },
       .maximum = kLastMonsterIndex},
      {"Dungeon", "Spawn Monster", [this] { SpawnMonster(); }},
      readOut("Monster Name", MonsterName),
      readOut("Monster Attack", MonsterAttack),
      readOut("Monster Attack Speed", MonsterAttackSpeed),
      readOut("Monster HP", MonsterHP),
      readOut("Monster Collision Damage", MonsterCollisionDamage),
      readOut("Monster Power Level", MonsterPowerLevel),
      {"Player", "Add Attack Speed", &AddAttackSpeed},
      {"Player", "Level Up", &LevelUp},
      {"Player", "Invincible", &Invincible},
      {"Meta Data", "Add Stones", &AddStones},
      {"Meta Data", "Add Account Level", &AddAccountLevel},
  };
}

void DebugOptions::SpawnMonster() {
  if (!HasHero("Spawn Monster")) return;
  const std::vector<MonsterDataCell>& monsters = MonsterSpawnManager::AllMonsterList();
  // An index past the list's size starts over: with 40 monsters, 45 becomes 0 and 39 stays. The
  // search below goes by each cell's own MonsterIndex and not by its position, so a gap in the
  // numbering can still find nothing.
  if (MonsterIndex >= std::ssize(monsters)) MonsterIndex = 0;

  const auto monster = std::ranges::find(monsters, MonsterIndex, &MonsterDataCell::MonsterIndex);
  RoomMapLoadManager* builder = RoomMapLoadManager::Instance();
  // The order matters: the builder must be known to exist before its texture is asked for, and the
  // texture is dereferenced below.
  if (monster == monsters.end() || !builder || !builder->CurrentTexture()) {
    engine::Log::Warning("There is no monster {}, or no room to put it in", MonsterIndex);
    return;
  }

  EnemyController* enemy = builder->CreateEnemy(*monster->MonsterTemplate, MiddleCell(*builder->CurrentTexture()));
  GameStateManager::SetCurrentState(GameState::Game);
  Brimsel::GlobalContext::Root().StartRoutine(ReadMonster(enemy));
}

// Holds the enemy by Ref, so that after the frame's wait it can tell whether the enemy is gone. In
// that case the read-outs keep their former text.
engine::Routine DebugOptions::ReadMonster(engine::Ref<EnemyController> enemy) {
  co_await engine::NextFrame{};
  if (!enemy) co_return;
  MonsterName = enemy->EnemyName();
  MonsterAttack = engine::ToText(enemy->EnemyDamage(), "0");
  MonsterCollisionDamage = engine::ToText(enemy->EnemyContactDamage(), "0");
  MonsterHP = engine::ToText(enemy->HealthStartValue(), "0");
  MonsterPowerLevel = std::to_string(enemy->PowerLevel());
  // Comes after the strings are filled, so that the console is reopened on the new figures.
  DebugConsole::HidePanel();
  DebugConsole::ShowPanel(true);
}

void DebugOptions::AddAttackSpeed() {
  if (!HasHero("Add Attack Speed")) return;
  PubSubManager::Publish(AddAbilityToPlayerEvent{engine::Assets::Load<AbilitySettings>("Abilities/Agility (High)")});
}

void DebugOptions::LevelUp() {
  if (!HasHero("Level Up")) return;
  PlayerLevelManager::LevelUp();
  DebugConsole::HidePanel();
}

void DebugOptions::Invincible() {
  if (!HasHero("Invincible")) return;
  bool& canTakeDamage = PlayerLevelManager::PlayerHealth()->canTakeDamage;
  // The reference leads to the hero's own flag, so a second press makes the hero vulnerable again.
  canTakeDamage = !canTakeDamage;
  DebugConsole::HidePanel();
}

void DebugOptions::AddStones() { PremiumCurrencyManager::Add(kStones); }

void DebugOptions::AddAccountLevel() { GameLevelManager::LevelUp(); }

}  // namespace Scripts
