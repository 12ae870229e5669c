/*
 * Hits, heals and revives the hero in an empty fight, and compares health before and after. Hits
 * go straight to the health component, while changes of the maximum and revival come as published
 * events.
 */
#include "core/ui/panel_events.h"
#include "engine/time/time.h"
#include "game/run_test.h"

namespace Scripts {
namespace {

class HeroHealth : public testing::RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    StartEmptyFight();
  }

  /// What a hit of that size costs.
  static float Hit(float damage) {
    // No frame runs between the two readings, so the difference is this hit alone, and 0 means it
    // was ignored.
    const float before = Health().CurrentHealthValue();
    Health().TakeDamage(damage, {}, false, DamageSourceType::EnemyRange, TextType::DefaultDamage);
    return before - Health().CurrentHealthValue();
  }
};

TEST_F(HeroHealth, AHitIsFollowedByAPauseAndNeverHeals) {
  EXPECT_EQ(Hit(50), 50);
  RunSeconds(0.1f);
  EXPECT_EQ(Hit(50), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Hit(-3), 1);
  // The counter adds damage as given, 50 - 3, and leaves out the ignored hit.
  EXPECT_EQ(PlayerLevelManager::RangeDamageTaken(), 47);
}

TEST_F(HeroHealth, GainsAndLossesOfTheMaximumCarryTheHealthAlong) {
  const float base = Health().HealthMaxValue();
  Hit(10);
  PubSubManager::Publish(HpUpEvent{20});
  EXPECT_FLOAT_EQ(Health().CurrentHealthValue(), base * 1.2f - 10);

  PubSubManager::Publish(DegreesPlayerHp{base / 2});
  // With a base of 100, health went 90, then 110 of 120; losing 50 caps it at the new maximum, 70.
  EXPECT_FLOAT_EQ(Health().CurrentHealthValue(), base * 0.7f);

  PubSubManager::Publish(HealPlayerEvent{0.5f, true});
  EXPECT_EQ(Health().CurrentHealthPercent(), 1);
}

TEST_F(HeroHealth, AFallenHeroIgnoresTheJoystickAndRisesShieldedAndFiring) {
  const auto& dummy = AddDummy({0, 0, 4});
  Hit(1e6f);
  Press();
  Drag({100, 0});
  ASSERT_TRUE(RunUntilState(GameState::PreLevelFailed));
  EXPECT_EQ(Hero().CurrentPosition(), engine::Vec3{});
  Release();

  engine::Time::SetScale(1);
  PubSubManager::Publish<ReviveEvent>();
  PubSubManager::Publish(HidePanelEvent{PanelsType::RevivePanel});
  EXPECT_EQ(Health().CurrentHealthPercent(), 1);
  // The shield still holds at 2.9 seconds and is gone at 3.1.
  RunSeconds(2.9f);
  EXPECT_EQ(Hit(50), 0);
  EXPECT_GT(HealthLost(dummy), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Hit(50), 50);
}

}  // namespace
}  // namespace Scripts
