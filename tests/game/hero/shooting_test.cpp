/*
 * Checks when the hero fires, whom the shots hit, and how abilities and weapons change their
 * damage. Tests put dummies into an empty fight and measure health lost, or a bullet's damage, as
 * a share of HitDamage, so expected numbers are plain multipliers. Weapons are equipped before
 * StartEmptyFight and abilities taken after it. FireOnce isolates a single firing cycle, so later
 * shots do not blur the figures.
 */
#include "engine/render/camera.h"
#include "game/run_test.h"
#include "hero/bullets/player_bullet_behaviour.h"
#include "hero/weapons/range_weapon_controller.h"

namespace Scripts {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using enum AbilityType;

class Shooting : public testing::RunTest {
 protected:
  static std::vector<PlayerBulletBehaviour*> Bullets() { return Loose<PlayerBulletBehaviour>(); }

  /// Lets the hero fire one cycle, and no more.
  void FireOnce() {
    // Shooting is disabled as soon as a bullet exists, while bullets in flight go on. It stays
    // disabled, so a test that fires again must call EnableShootAbility first. A failed ASSERT
    // leaves only this helper, and the caller continues.
    Nudge();
    ASSERT_TRUE(RunUntil([] { return !Bullets().empty(); }, 2));
    Hero().DisableShootAbility();
  }

  /// What each dummy loses to one shot, as a share of the hit damage.
  std::vector<float> SharesOfOneShot(const std::vector<Vec3>& places) {
    std::vector<EnemyController*> dummies;
    for (const Vec3& place : places) dummies.push_back(&AddDummy(place));
    FireOnce();
    // Two seconds give the bullets time to fly, pierce and bounce before the losses are read. The
    // shares keep the order of `places`.
    RunSeconds(2);
    std::vector<float> shares;
    for (const EnemyController* dummy : dummies) shares.push_back(HealthLost(*dummy) / HitDamage());
    return shares;
  }

  // Compares element by element, so length and order must match as well as the values.
  static auto Near(std::vector<float> values) { return Pointwise(FloatNear(0.005f), values); }
};

TEST_F(Shooting, ReleaseFiresAndAPressStopsIt) {
  StartEmptyFight();
  const auto& dummy = AddDummy({0, 0, 4});
  Press();
  RunSeconds(2);
  EXPECT_EQ(HealthLost(dummy), 0);

  Release();
  RunSeconds(4);
  // The press ends the firing, and the half second after it lets bullets still in flight land
  // before the loss is read. Four seconds at TotalSpeed shots each should give 4 * TotalSpeed
  // hits, with one shot of tolerance for the edges.
  Press();
  RunSeconds(0.5f);
  const float lost = HealthLost(dummy);
  EXPECT_NEAR(lost / HitDamage(), 4 * Hero().TotalSpeed(), 1);
  RunSeconds(2);
  EXPECT_EQ(HealthLost(dummy), lost);
}

TEST_F(Shooting, AimsAtTheNearestEnemyThatNoBlockHides) {
  StartEmptyFight();
  auto& hidden = AddDummy({0, 0, 3});
  auto& open = AddDummy({-4, 0, 0});
  // The block stands at z = 2, between the hero and the nearer dummy at z = 3, so the dummy 4 away
  // is chosen. Once that one is dead the hidden dummy is selected after all, but the block still
  // catches the shots.
  Spawn("{layer: Obstacle, position: [0, 0.5, 2], components: {BoxCollider: {}}}");
  Nudge();
  EXPECT_EQ(Hero().SelectedEnemy(), &open.Owner());

  Kill(open);
  RunSeconds(2);
  EXPECT_EQ(Hero().SelectedEnemy(), &hidden.Owner());
  EXPECT_EQ(HealthLost(hidden), 0);
}

TEST_F(Shooting, ParallelAndFollowUpShotsAreWeakerAndOtherRootsAreNot) {
  StartEmptyFight();
  for (const AbilityType type : {PlusForwardBullet, PlusForwardBullet, DoubleBullets, PlusBackwardBullet,
                                 PlusSideBullets, PlusDiagonalBullets}) {
    Take(type);
  }
  AddDummy({0, 0, 5});
  FireOnce();
  RunFrames(5);

  std::vector<float> shares, yaws;
  for (const auto* bullet : Bullets()) {
    // Expected are eight bullets, then the same eight as follow-ups at 0.8. Parallel forward shots
    // lose a factor of 0.6 each: 1, 0.6, 0.36. As follow-ups they give 0.8, 0.48, 0.288, while the
    // backward, side and diagonal ones stay at 1 and then 0.8.
    shares.push_back(bullet->Damage() / HitDamage());
    // Measuring from -1 and taking the 1 off again moves the wrap-around a degree away from
    // straight back. The backward bullet then reads about -180 whichever way its angle is rounded,
    // instead of flipping between 180 and -180.
    yaws.push_back(engine::DeltaDegrees(-1, bullet->Owner().EulerAngles().y) - 1);
  }
  EXPECT_THAT(shares, Near({1, 0.6f, 0.36f, 1, 1, 1, 1, 1, 0.8f, 0.48f, 0.288f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f}));
  // Only the first eight directions are compared; the follow-ups are left out.
  yaws.resize(8);
  EXPECT_THAT(yaws, Near({0, 0, 0, -180, 90, -90, 45, -45}));
}

TEST_F(Shooting, ACriticalHitIsStrongerAndShakesTheCamera) {
  StartEmptyFight();
  PlayerLevelManager::SetBaseCritChance(100);
  float strongestShake = 0;
  // The strongest gain is recorded while frames are drawn, because the shake has died down to 0 by
  // the time the shares are returned.
  application->drawing.Add([&] { strongestShake = std::max(strongestShake, engine::Camera::Main()->AmplitudeGain()); });
  EXPECT_THAT(SharesOfOneShot({{0, 0, 4}}), Near({1.25f}));
  EXPECT_GT(strongestShake, 0);
  EXPECT_EQ(engine::Camera::Main()->AmplitudeGain(), 0);
}

TEST_F(Shooting, AWeaponsPierceAndTheAbilitysAddUp) {
  Equip("Disc Thrower");
  StartEmptyFight();
  Take(PierceBullet);
  // The bullet goes through two dummies at full damage and ends in the third, so the fourth loses
  // nothing.
  EXPECT_THAT(SharesOfOneShot({{0, 0, 2.2f}, {0, 0, 3.2f}, {0, 0, 4.2f}, {0, 0, 5.2f}}), Near({1, 1, 1, 0}));
}

TEST_F(Shooting, ABulletBouncesBetweenEnemiesFourTimes) {
  StartEmptyFight();
  Take(EnemyRicochet);
  // One hit and four bounces make five hits, each keeping 0.595 of the one before. The first dummy
  // takes hits 1, 3 and 5, about 1 + 0.354 + 0.125 = 1.479; the second takes hits 2 and 4, about
  // 0.595 + 0.211 = 0.806.
  const float kept = 0.595f;
  const float first = 1 + std::pow(kept, 2.0f) + std::pow(kept, 4.0f);
  const float second = kept + std::pow(kept, 3.0f);
  EXPECT_THAT(SharesOfOneShot({{0, 0, 3}, {3, 0, 3}}), Near({first, second}));
}

TEST_F(Shooting, ABulletBouncesOffWallsFiveTimesAtHalfItsDamageEach) {
  StartEmptyFight();
  Take(WallsRicochet);
  auto& dummy = AddDummy({3, 0, 0});
  FireOnce();
  // The dummy was there just to be aimed at. Moved off the line of fire, it lets the bullet reach
  // the walls.
  dummy.Owner().SetPosition({3, 0, 4});

  std::vector<float> shares;
  while (!Bullets().empty() && shares.size() < 10) {
    const float share = Bullets().front()->Damage() / HitDamage();
    // Only changes are kept, so the list has one entry for each stretch between bounces. Halving
    // is exact in floats, which allows the exact comparison below.
    if (shares.empty() || share != shares.back()) shares.push_back(share);
    RunFrames(1);
  }
  EXPECT_THAT(shares, ElementsAre(1, 0.5f, 0.25f, 0.125f, 0.0625f, 0.03125f));
}

TEST_F(Shooting, AShellsBlastHurtsItsTargetAndWhoeverStandsNear) {
  Equip("Ember Mortar");
  StartEmptyFight();
  // The target takes the hit and the blast, 1 + 0.2; the dummy one unit away takes the blast
  // alone, and the one three units further is out of its reach.
  EXPECT_THAT(SharesOfOneShot({{0, 0, 4}, {1, 0, 4}, {4, 0, 4}}), Near({1.2f, 0.2f, 0}));
}

TEST_F(Shooting, NoShotPassesThroughAnEnemyAtTheMuzzleOrOneThatRunsAtIt) {
  StartEmptyFight();
  auto& dummy = AddDummy({0, 0, 0.8f});
  for (float distance = 0.8f; distance < 4; distance += 0.23f) {
    dummy.Owner().SetPosition({0, 0, distance});
    const float before = PlayerLevelManager::RangeDamageDealt();
    // FireOnce disabled shooting in the previous round.
    Hero().EnableShootAbility();
    FireOnce();
    for (int frame = 0; frame < 20; ++frame, RunFrames(1)) {
      dummy.Owner().SetPosition(engine::MoveTowards(dummy.ObjectPosition(), {0, 0, 0.8f}, 0.12f));
    }
    // The dealt damage is a running total, so the difference must be exactly one hit: neither a
    // miss nor a double count at this distance.
    EXPECT_EQ(PlayerLevelManager::RangeDamageDealt() - before, HitDamage()) << distance;
  }
}

TEST_F(Shooting, TheRepeaterSpinsUpToTwiceItsSpeedAndStartsOverAfterAMove) {
  Equip("Cog Repeater");
  StartEmptyFight();
  AddDummy({0, 0, 4});
  const auto& gun = *Hero().Owner().GetInChildren<RangeWeaponController>();
  RunSeconds(6);
  EXPECT_EQ(gun.CurrentSpeedMultiplier(), 2);

  Nudge();
  EXPECT_FALSE(gun.IsReady());
  // A move drops the multiplier below 1, so the gun has to spin up again from 0.8.
  EXPECT_EQ(gun.CurrentSpeedMultiplier(), 0.8f);
}

}  // namespace
}  // namespace Scripts
