/*
 * Checks the hero's ultimates and melee attacks. An ultimate is charged through events, cast with
 * a double press and then followed through IsUltimate until it ends. PlayerLevelManager totals
 * ultimate, range and melee damage separately, and the tests compare those totals to tell which
 * attack struck.
 */
#include "engine/models/model.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "hero/bullets/hollowspire_bullet_behaviour.h"
#include "hero/choices/choice_events.h"
#include "hero/melee/melee_attack_behaviour.h"
#include "hero/melee/melee_weapon_indicator.h"
#include "hero/ultimates/ultimate_controller.h"
#include "hero/ultimates/ultimate_events.h"

namespace Scripts {
namespace {

using testing::ElementsAre;

class Ultimate : public testing::RunTest {
 protected:
  static UltimateController& Controller() { return Hero().Owner().Require<UltimateController>(); }
  // The default amount is enough to fill the bar with a single event.
  static void Charge(float amount = 1000) { PubSubManager::Publish(IncreaseUltimateProgressEvent{amount}); }

  void DoublePress() {
    // The pause separates these two presses from any made just before, which could otherwise pair
    // up with them.
    RunSeconds(0.2f);
    for (int press = 0; press < 2; ++press) {
      Press();
      Release();
    }
  }
};

TEST_F(Ultimate, ChargesVisiblyAndCastsOnlyWhenFullAndFacingAnEnemy) {
  StartEmptyFight();
  testing::EventRecorder<UpdatePlayerUltimateProgressEvent> fills;
  testing::EventRecorder<ShowNotificationEvent> toasts;

  Charge(10);
  const float first = Controller().Charge();
  Charge();
  // A charge on a full bar must send no further update, and neither must the one sent during the
  // ultimate. The recorded fills are therefore just the first partial value, 1 when full and 0
  // when spent.
  Charge();
  DoublePress();
  EXPECT_FALSE(Controller().IsUltimate());

  AddDummy({0, 0, 4});
  DoublePress();
  EXPECT_TRUE(Controller().IsUltimate());
  Charge();
  ASSERT_TRUE(RunUntil([] { return !Controller().IsUltimate(); }));
  // The enemy is still there, so this press fails only because the charge is spent.
  DoublePress();
  EXPECT_FALSE(Controller().IsUltimate());
  EXPECT_THAT(fills.Each(&UpdatePlayerUltimateProgressEvent::CurrentPercentValue), ElementsAre(first, 1, 0));
  EXPECT_EQ(toasts.Count(), 1);
}

TEST_F(Ultimate, BulletTimeFiresOneFanAtATimeInPlaceOfTheHerosShots) {
  StartEmptyFight();
  AddDummy({4, 0, 0});
  Charge();
  DoublePress();
  ASSERT_TRUE(RunUntil([] { return !Loose<HollowspireBulletBehaviour>().empty(); }, 1));
  RunFrames(3);
  std::vector<int> yaws;
  for (const auto* bullet : Loose<HollowspireBulletBehaviour>()) {
    yaws.push_back(int(std::lround(bullet->Owner().EulerAngles().y)));
  }
  // The dummy on the x axis lies at yaw 90, and the seven bullets spread around it in steps of 5
  // degrees, from 75 to 105. A second fan in flight would add more entries.
  EXPECT_THAT(yaws, ElementsAre(75, 80, 85, 90, 95, 100, 105));

  // Taken during the ultimate: the total must stand still until it ends and grow again within a
  // second after, when the hero's own shots resume.
  const float shotDamage = PlayerLevelManager::RangeDamageDealt();
  ASSERT_TRUE(RunUntil([] { return !Controller().IsUltimate(); }));
  EXPECT_GT(PlayerLevelManager::UltDamageDealt(), 0);
  EXPECT_EQ(PlayerLevelManager::RangeDamageDealt(), shotDamage);
  RunSeconds(1);
  EXPECT_GT(PlayerLevelManager::RangeDamageDealt(), shotDamage);
}

TEST_F(Ultimate, BladeDanceStrikesOnTheRunAndSurvivesAnEmptyRing) {
  ChooseHero("Blade Dancer");
  StartEmptyFight();
  auto& dummy = AddDummy({0, 0, 5});
  Charge();
  DoublePress();
  Press();
  RunSeconds(1);
  // With the dummy 5 away nobody is in the ring, yet the ultimate must go on, so that it strikes
  // once the dummy is moved to 1.2.
  EXPECT_EQ(PlayerLevelManager::UltDamageDealt(), 0);

  dummy.Owner().SetPosition({0, 0, 1.2f});
  RunSeconds(2);
  EXPECT_GT(PlayerLevelManager::UltDamageDealt(), 5 * HitDamage());
  // The strikes count as ultimate damage alone, not also as melee damage.
  EXPECT_EQ(PlayerLevelManager::MeleeDamageDealt(), 0);

  // Leaving the fight in the middle of the dance must end the ultimate and leave the melee attack
  // unable to hit.
  GameStateManager::SetCurrentState(GameState::PreGame);
  RunSeconds(1);
  EXPECT_FALSE(Controller().IsUltimate());
  EXPECT_FALSE(Hero().Owner().Require<MeleeAttackBehaviour>().CanHit());
}

using Melee = testing::RunTest;

TEST_F(Melee, SharesOneHitAmongTheEnemiesInReachAndThenRests) {
  StartEmptyFight();
  // Holding the press keeps the hero from shooting, so the health lost comes from melee alone.
  Press();
  auto& left = AddDummy({-4, 0, 0});
  auto& right = AddDummy({4, 0, 0});
  const auto& far = AddDummy({0, 0, 4});
  // Both dummies are added out of reach and then moved in one after the other with no frames run
  // between, so the same swing finds both. One HitDamage is split in two; a second swing within
  // the second would double the shares.
  left.Owner().SetPosition({-1.2f, 0, 0});
  right.Owner().SetPosition({1.2f, 0, 0});
  RunSeconds(1);
  EXPECT_THAT((std::array{HealthLost(left), HealthLost(right), HealthLost(far)}),
              ElementsAre(HitDamage() / 2, HitDamage() / 2, 0));
}

TEST_F(Melee, TheWeaponLeavesTheHerosBackForASwingAndReturns) {
  StartEmptyFight();
  auto& sheathed = Hero().PlayerModel().GetInChildren<MeleeWeaponIndicator>()->Owner().Require<engine::Model>();
  AddDummy({1.2f, 0, 0});
  Press();
  // The model on the back is hidden during the swing, so the test first waits for it to vanish and
  // then expects it back half a second later.
  ASSERT_TRUE(RunUntil([&] { return !sheathed.IsEnabled(); }));
  RunSeconds(0.5f);
  EXPECT_TRUE(sheathed.IsEnabled());
}

}  // namespace
}  // namespace Scripts
