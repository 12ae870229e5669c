#pragma once

#include "engine/pathfinding/path_grid.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "hero/health/health_events.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"
#include "world/rooms/room_map_load_manager.h"

namespace testing {

/// A run in which to watch enemies and obstacles: the hero only stands there, and is patched up after every frame.
class WorldTest : public RunTest {
 protected:
  /// A fight in the entry room, against enemies whose health the hero cannot wear down.
  void StartWatching() {
    StartEmptyFight();
    Scripts::GameDifficultyManager::Instance().DifficultyMultipulier_HP = 10000;
    RunFrames(1);
  }

  /// Runs until the condition holds, and counts the hero's wounds on the way.
  bool Watch(const std::function<bool()>& isDone, float seconds) {
    return RunUntil(
        [&] {
          if (const float lost = Health().HealthMaxValue() - Health().CurrentHealthValue(); lost > 0) {
            wounds.push_back(lost);
            Scripts::PubSubManager::Publish(Scripts::HealPlayerEvent{1, true});
          }
          return isDone();
        },
        seconds);
  }
  void WatchFor(float seconds) {
    Watch([] { return false; }, seconds);
  }
  bool WatchUntilHurt(float seconds) {
    return Watch([&, before = wounds.size()] { return wounds.size() > before; }, seconds);
  }

  /// Adds an enemy that does not hurt by touch. It is made of those templates of Enemies/, and the lines of `more`.
  Scripts::EnemyController& AddMade(std::initializer_list<std::string_view> parts, std::string_view more,
                                    engine::Vec3 position) {
    std::string yaml = "extends: [Test/Plain Enemy";
    for (const std::string_view part : parts) (yaml += ", Enemies/") += part;
    const std::string path = "Test/Made " + std::to_string(++madeCount);
    engine::Assets::AddFile(path + ".yaml", (yaml += "]\n") += more);
    return AddEnemy(path, position);
  }

  void BeforeStart() override {
    RunTest::BeforeStart();
    engine::Assets::AddFile("Test/Plain Enemy.yaml", R"(
extends: Enemies/Base/Enemy
with: {name: Plain, id: plain, health: 1000, height: 1.5, model: Models/Monsters/Snapbud, clips: Animations/Monsters/Blob}
children: {Contact: {active: false}}
)");
  }

  std::vector<float> wounds;

 private:
  int madeCount = 0;
};

}  // namespace testing
