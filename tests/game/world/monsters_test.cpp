/*
 * Plays one fight for each monster of the list and one for the chest mimic. The monster must move
 * unless it is rooted, attack, wound the hero, leave its drops when it dies and let the room
 * complete. The parameter picks the monster, so each one is a test of its own with a fresh
 * fixture.
 */
#include "engine/assets/assets.h"
#include "game/world/world_test.h"
#include "world/enemies/attacks/enemy_attack.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/enemy_drop_events.h"
#include "world/enemies/movements/follow_movements.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {
namespace {

using testing::_;
using testing::Contains;
using testing::EventRecorder;
using testing::FieldsAre;
using testing::Range;
using testing::WithParamInterface;
using testing::WorldTest;

// Tests are registered before the game has loaded its list, so the count has to be a constant. The
// ASSERT_EQ below fails when the list changes, so no monster is left out unnoticed.
constexpr int kListedMonsters = 48;

/// The parameter is a place in the monster list; the one after the last stands for the mimic.
class EveryMonster : public WorldTest, public WithParamInterface<int> {};

TEST_P(EveryMonster, MovesHurtsDiesDropsAndEndsTheRoom) {
  const std::vector<MonsterDataCell>& list = MonsterSpawnManager::AllMonsterList();
  ASSERT_EQ(std::ssize(list), kListedMonsters);
  const std::string path =
      GetParam() < kListedMonsters ? list[GetParam()].MonsterTemplate->Path() : "Enemies/Chest Mimic";
  SCOPED_TRACE(path);
  StartWatching();
  const engine::Vec3 start{0, 0, 5};
  const engine::Ref<EnemyController> monster = AddEnemy(path, start);

  const engine::Object& object = monster->Owner();
  const bool isBoss = object.Get<BossBehaviourChange>() != nullptr;
  const bool isRooted = !object.Get<GroundMovement>() && !object.Get<FollowFlyMovement>();
  bool hasMoved = false;
  // The monster has to attack as often as it has attack components. The count can fall below 0
  // while the other conditions are still open.
  int attacksLeft = int(object.GetAll<EnemyAttack>().size());
  monster->attackState.Add([&] { --attacksLeft; });
  EXPECT_TRUE(Watch(
      [&] {
        hasMoved = hasMoved || glm::distance(monster->ObjectPosition(), start) > 1;
        return (hasMoved || isRooted) && attacksLeft <= 0 && !wounds.empty();
      },
      120))
      << "moved: " << hasMoved << ", attacks left: " << attacksLeft << ", wounds: " << wounds.size();

  // The recorders start after the fight, so they hold the drops of this death.
  const EventRecorder<DropExperienceEvent> experience;
  const EventRecorder<DropBadgesEvent> badges;
  const EventRecorder<DropHearthObjectEvent> hearts;
  Health().SetImmortalityState(true);
  ClearRoom();
  EXPECT_FALSE(monster);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
  EXPECT_GE(experience.Count(), 1);
  EXPECT_EQ(badges.Count(), isBoss ? 1 : 0);
  if (isBoss || GetParam() == kListedMonsters) {
    EXPECT_THAT(hearts.events, Contains(FieldsAre(_, isBoss ? 1 : 3, 60)));
  }
}

// Range leaves out its end, so the parameters run from 0 to 48, and 48 is the mimic.
INSTANTIATE_TEST_SUITE_P(LongRun, EveryMonster, Range(0, kListedMonsters + 1));

}  // namespace
}  // namespace Scripts
