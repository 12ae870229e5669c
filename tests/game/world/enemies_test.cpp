/*
 * Puts enemies and their shots before the hero and checks what attacks, table numbers, targeting,
 * movement and boss behaviours do as time passes. Apart from the test of the table's numbers, the
 * tests call StartWatching first, place an enemy or a shot, let time run with the Watch and Run
 * functions, and then read the hero's wounds, recorded events or the enemy's own state. Where a
 * test needs an exact moment, it waits for one of the enemy's hooks or forces a state with
 * SetEnemyState instead of relying on a duration.
 */
#include "engine/physics/collider.h"
#include "framework/global_context.h"
#include "game/world/world_test.h"
#include "world/enemies/enemy_animation_call_back.h"
#include "world/enemies/enemy_events.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace Scripts {
namespace {

using engine::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::EventRecorder;
using testing::WorldTest;

using Enemies = WorldTest;

// The enemy stands straight ahead of the hero at a distance that suits its attack. The last wound
// may differ from EnemyDamage by at most 1.
TEST_F(Enemies, EveryAttackAndEveryShotReachesAHeroWhoStandsStill) {
  struct Case {
    std::string_view attack;
    float distance;
    // The default is an empty YAML map, so that "with:" still gets a value when a case adds
    // nothing.
    std::string_view more = "{}";
  };
  const Case cases[] = {
      {"Attacks/Blow", 1.7f},
      {"Attacks/Slam", 1.7f},
      {"Attacks/Bite", 1},
      {"Attacks/Charge", 3},
      {"Attacks/Breath", 3},
      {"Attacks/Aimed Shot", 5},
      {"Attacks/Aimed Shot", 5, "aimedShot: Enemies/Shots/Twin Orbs"},
      {"Attacks/Aimed Shot", 5, "aimedShot: Enemies/Shots/Lob"},
      {"Attacks/Spray", 5},
      {"Attacks/Nova", 5},
      {"Attacks/Nova", 1.5f, "novaShot: Enemies/Shots/Spiral"},
      {"Attacks/Burst", 5},
      {"Attacks/Sighted Shot", 5},
      {"Attacks/Beam", 5},
      {"Attacks/Strike", 5},
      {"Attacks/Rain", 5, "drops: [200, 200]"},
  };
  StartWatching();
  for (const auto& [attack, distance, more] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", attack, more));
    // Distances are measured from the origin, so the hero goes back there before each case.
    Hero().Owner().SetPosition({});
    // Too heavy for the hero's blade to push it out of reach.
    const std::string yaml =
        fmt::format("with:\n  {}\ncomponents: {{Body: {{mass: {}}}}}", more, attack == "Attacks/Charge" ? 2 : 1000);
    const EnemyController& enemy = AddMade({attack}, yaml, {0, 0, distance});
    ASSERT_TRUE(WatchUntilHurt(20));
    EXPECT_NEAR(wounds.back(), enemy.EnemyDamage(), 1);
    enemy.Owner().Destroy();
    // Gives shots that are still under way time to end, so that none of them wounds the hero in
    // the next case.
    WatchFor(8);
  }
}

// The hero moves 2 to the side only after the attack's hook has fired. A wound after that would
// mean that the beam or the falling shot still follows the hero.
TEST_F(Enemies, ABeamAndAFallingShotMissAHeroWhoStepsAside) {
  StartWatching();
  for (const std::string_view attack : {"Attacks/Beam", "Attacks/Strike"}) {
    Hero().Owner().SetPosition({});
    EnemyController& enemy = AddMade({attack}, "", {0, 0, 5});
    bool hasStruck = false;
    (attack == "Attacks/Beam" ? enemy.attackState : enemy.doAttackAction).Add([&] { hasStruck = true; });
    ASSERT_TRUE(RunUntil([&] { return hasStruck; }));
    Hero().Owner().SetPosition({2, 0, 0});
    EXPECT_FALSE(WatchUntilHurt(2)) << attack;
    enemy.Owner().Destroy();
  }
}

// The bolt starts toward +x at 11 units a second. After 1 second the first ricochet has turned it
// to -x, after 2.2 seconds the second has turned it back to +x, and by 2.7 seconds a wall has
// ended it, as both ricochets are spent.
TEST_F(Enemies, ABouncingShotEndsAtTheWallAfterItsLastRicochet) {
  StartWatching();
  const engine::Ref<engine::Object> bolt = engine::Instantiate(
      engine::Assets::Load<engine::Template>("Enemies/Shots/Bolt"), {0, 0.6f, -5.5f}, engine::FromYaw(90));
  bolt->Require<EnemyBulletBehaviour>().SetBulletValues({.speed = 11, .isRicochet = true, .ricochetCount = 2});
  RunSeconds(1);
  EXPECT_LT(bolt->Forward().x, -0.99f);
  RunSeconds(1.2f);
  ASSERT_TRUE(bolt);
  EXPECT_GT(bolt->Forward().x, 0.99f);
  RunSeconds(0.5f);
  EXPECT_FALSE(bolt);
}

// Growth is 1 plus the multiplier for each full step of rooms. In room 7 a step of 2 has passed
// three times, so attack grows by 1 + 0.5 * 3 = 2.5 and damage is 10 * 2.5 * 2 * 3 = 150. A step
// of 3 has passed twice, so health grows by 1 + 1 * 2 = 3. Contact damage stays at 20, untouched
// by the internal multiplier and the attack difficulty.
TEST_F(Enemies, NumbersComeFromTheTableAndGrowWithTheRoom) {
  Brimsel::GlobalContext::Flight()
      .FlightData()
      .at("NewMonsterStats")
      .AddData(
          "pk_Id=plain;BaseAttackDamage=10;BaseContactDamage=20;AttackMultiplier=0.5;AttackMultiplierRoomStep=2;"
          "ContactMultiplier=9;ContactMultiplierRoomStep=0;HPMultiplier=1;HPMultiplierRoomStep=3;InternalMultiplier=2;"
          "EnemyDamageReduction=30;");
  StartRun();
  GoToRoom(7);
  GameDifficultyManager::Instance().DifficultyMultipulier_ATK = 3;
  GameDifficultyManager::Instance().DifficultyMultipulier_HP = 2;
  EnemyController& enemy = AddMade({}, "components: {EnemyController: {diesFromType: PlayerUlty}}", {});
  EXPECT_FLOAT_EQ(enemy.EnemyDamage(), 10 * 2.5f * 2 * 3);
  EXPECT_FLOAT_EQ(enemy.EnemyContactDamage(), 20) << "a step of 0 means no growth";
  EXPECT_FLOAT_EQ(enemy.HealthStartValue(), 1000 * 3 * 2);

  const EventRecorder<DropTextEvent> numbers;
  // The enemy can be hurt by PlayerUlty alone, so these 500 take nothing and show no number. From
  // the later hits the reduction of 30 is subtracted, with 1 as the least damage: 30 gives 1, 32.5
  // gives 2.5 and 130 gives 100. Health loses the full 103.5, although the second text shows 2.
  enemy.GetDamage(500, {}, DamageSourceType::PlayerRange, TextType::DefaultDamage);
  for (const float damage : {30.0f, 32.5f, 130.0f}) {
    enemy.GetDamage(damage, {}, DamageSourceType::PlayerUlty, TextType::DefaultDamage);
  }
  EXPECT_THAT(numbers.Each(&DropTextEvent::TextValue), ElementsAre(1, 2, 100));
  EXPECT_FLOAT_EQ(HealthLost(enemy), 103.5f);
}

TEST_F(Enemies, TheNearestIsNoTargetWhileItIsAwayAndBouncesReachSixUnits) {
  StartWatching();
  EnemyController& near = AddDummy({0, 0, 2});
  EnemyController& far = AddDummy({0, 0, -4});
  EXPECT_EQ(EnemyManager::NearestEnemy(Vec3{}), &near.Owner());
  // Asked for an enemy, the search leaves that enemy out. The other one is exactly 6 away, from z
  // = 2 to z = -4, and still counts.
  EXPECT_EQ(EnemyManager::NearestEnemy(near), &far.Owner());
  near.DisableTargeting();
  // The far enemy could be targeted, but it does not take the place of a nearest one that is away.
  EXPECT_EQ(EnemyManager::NearestEnemy(Vec3{}), nullptr);
  far.Owner().SetPosition({0, 0, -4.01f});
  EXPECT_EQ(EnemyManager::NearestEnemy(near), nullptr);
  // This list includes enemies that cannot be targeted, ordered by distance from the given point:
  // 1.01 for the far one and 5 for the near one.
  EXPECT_THAT(EnemyManager::GetMultipleNearestEnemies({0, 0, -3}), ElementsAre(&far.Owner(), &near.Owner()));
}

TEST_F(Enemies, TheRoomWaitsForOffspringButNotForAnEnemyThatWasDestroyed) {
  StartWatching();
  const EventRecorder<CollectExperienceEvent> ends;
  AddDummy({3, 0, 3}).Owner().Destroy();
  // Its death brings two new enemies, and the room must not end before they are dead as well. The
  // dummy destroyed above must not hold the room up.
  Kill(AddEnemy("Enemies/Undercroft/Ink Blot", {0, 0, 5}));
  RunFrames(5);
  EXPECT_EQ(EnemyManager::GetMultipleNearestEnemies({}).size(), 2);
  EXPECT_EQ(ends.Count(), 0);
  ClearRoom();
  EXPECT_EQ(ends.Count(), 1);
}

TEST_F(Enemies, LifeStartsTheMovementTwiceAndLaterRunsAddNothing) {
  StartWatching();
  EnemyController& enemy =
      AddMade({"Movements/Jump"}, "components: {EnemyController: {idleTime: 0, movementTime: 0.1}}", {0, 0, 5});
  EXPECT_EQ(enemy.EnemyState(), CurrentEnemyState::Run);
  // With no idle time and moves of 0.1 seconds, many movements run here. The hook must still hold
  // just two handlers, which the two calls of aimState below take away one by one.
  RunSeconds(3);
  // Each stop takes one of the jump's handlers away.
  const engine::Hook<>& jumps = enemy.AnimationCallBack().movementCallBack;
  enemy.aimState();
  EXPECT_FALSE(jumps.IsEmpty());
  enemy.aimState();
  EXPECT_TRUE(jumps.IsEmpty());
}

TEST_F(Enemies, AStopEndsEveryMoveLoop) {
  StartWatching();
  EnemyController& enemy =
      AddMade({}, "components: {FollowFlyMovement: {}, EnemyController: {idleTime: 0, movementTime: 0.1}}", {0, 0, 7});
  RunSeconds(1);
  // Entering Run right before Aim makes sure that the stop meets a movement that has just begun,
  // whatever state the enemy was in.
  enemy.SetEnemyState(CurrentEnemyState::Run);
  enemy.SetEnemyState(CurrentEnemyState::Aim);
  const Vec3 stoppedAt = enemy.ObjectPosition();
  RunSeconds(0.5f);
  // Shows that the enemy did fly before the stop; one that never moved would pass the next check
  // too.
  EXPECT_LT(stoppedAt.z, 6);
  EXPECT_LT(glm::distance(enemy.ObjectPosition(), stoppedAt), 0.05f);
}

TEST_F(Enemies, ATeleporterThatIsStoppedWhileAwayComesBack) {
  StartWatching();
  EnemyController& enemy = AddEnemy("Enemies/Belfry/Bell Wraith", {0, 0, 5});
  ASSERT_TRUE(RunUntil([&] { return !enemy.CanBeTarget(); }));
  EXPECT_FALSE(enemy.Owner().Get<engine::Collider>()->IsEnabled());
  // Forces the stop while the wraith is away. Its collider and its targeting must both return, or
  // it could no longer be hit.
  enemy.SetEnemyState(CurrentEnemyState::Aim);
  EXPECT_TRUE(enemy.CanBeTarget());
  EXPECT_TRUE(enemy.Owner().Get<engine::Collider>()->IsEnabled());
}

TEST_F(Enemies, ABossStartsWithItsFirstBehaviourAloneAndSkipsOneThatIsNotDue) {
  StartWatching();
  const EventRecorder<SetBossHealthEvent> bars;
  const EventRecorder<SpawnAdditionalEnemiesEvent> summons;
  EnemyController& boss = AddMade({"Attacks/Strike", "Attacks/Summon"}, R"(
with: {minions: [Test/Dummy]}
components:
  EnemyMovement: {}
  FollowFlyMovement: {}
  EnemyController: {idleTime: 0.1, movementTime: 0.5, aimTime: 0.1}
  BossBehaviourChange:
    bossBehavioursList:
      - {enemyMovement: ".:EnemyMovement", enemyAttack: ".:TopDownPlayerAreaAttack"}
      - {enemyMovement: ".:FollowFlyMovement", enemyAttack: ".:SummonEnemies", timeToUse: 6}
)",
                                  {0, 0, 6});
  EXPECT_THAT(bars.Each(&SetBossHealthEvent::BossHealth), ElementsAre(boss.HealthStartValue()));
  // The second behaviour becomes due at 6 seconds. Until just before that the boss has to stay at
  // its place, strike at least twice and summon nothing; in the 4 seconds that follow it flies
  // closer and summons.
  WatchFor(5.9f);
  EXPECT_NEAR(boss.ObjectPosition().z, 6, 0.1f);
  EXPECT_EQ(summons.Count(), 0);
  EXPECT_GE(wounds.size(), 2);
  WatchFor(4);
  EXPECT_LT(boss.ObjectPosition().z, 5.5f);
  EXPECT_EQ(summons.Count(), 2);
}

}  // namespace
}  // namespace Scripts
