/*
 * Plays abilities in a real fight and measures what they do through health, speed and the damage
 * numbers shown on screen. A recorder collects the number events, and Shown sorts them by style,
 * so ticks of fire, poison and lightning can be counted apart. Enemies are dummies at chosen
 * places, and time is run by hand, which makes counts and distances exact enough to check. Fire
 * must be held while effects are counted, or further hits would renew them.
 */
#include "core/ui/panel_events.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "hero/abilities/auras/aura_effects.h"
#include "hero/abilities/effects/status_effect.h"
#include "hero/drops/dropped_text.h"
#include "world/enemies/enemy_events.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"

namespace testing {
namespace {

using Scripts::AbilityType;
using Scripts::DropTextEvent;
using Scripts::PlayerLevelManager;
using Scripts::TextType;

class AbilityEffects : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    StartEmptyFight();
    // The recorder is made after the fight has started, so it holds nothing from the launch or the
    // start.
    numbers.emplace();
  }

  /// The numbers that have been shown in that style.
  std::vector<float> Shown(TextType style) const {
    std::vector<float> values;
    for (const DropTextEvent& number : numbers->events) {
      if (number.TextType == style) values.push_back(number.TextValue);
    }
    return values;
  }

  /// Lets one shot land on the enemy, and holds fire from then on.
  void ShootOnce(const Scripts::EnemyController& enemy) {
    // Comparing with the loss so far lets this work on an enemy that is already wounded. A failed
    // assertion leaves only this helper, and the calling test goes on.
    const float before = HealthLost(enemy);
    Nudge();
    ASSERT_TRUE(RunUntil([&] { return HealthLost(enemy) > before; }));
    Press();
  }

  static void Hurt(float damage) {
    Health().TakeDamage(damage, {}, false, Scripts::DamageSourceType::Any, TextType::DefaultDamage);
  }

  // Optional, so that it can be made late and replaced by an empty one when a test wants to count
  // afresh.
  std::optional<EventRecorder<DropTextEvent>> numbers;
};

TEST_F(AbilityEffects, NumbersOfOneMomentDoNotCoverEachOther) {
  for (int hit = 0; hit < 2; ++hit) Scripts::PubSubManager::Publish(DropTextEvent{Hero().Owner(), TextType::Heal, 5});
  RunFrames(5);
  const auto shown = engine::Scene::Root().GetAllInChildren<Scripts::DroppedText>();
  ASSERT_EQ(shown.size(), 2u);
  const engine::Vec3 apart = glm::abs(shown[0]->Owner().Position() - shown[1]->Owner().Position());
  // The extent is in the text's own units and needs the scale to be compared with positions. Both
  // numbers show the same text, so one size serves for both, and being a full size apart on either
  // axis is enough.
  const engine::Vec2 size = shown[0]->Owner().Require<engine::WorldText>().Extent() * shown[0]->Owner().Scale().x;
  EXPECT_TRUE(apart.x >= size.x || apart.y >= size.y) << apart.x << ", " << apart.y;
}

TEST_F(AbilityEffects, StatAbilitiesChangeTheirNumberAlsoWhileTimeStandsStill) {
  const float maximum = Health().HealthMaxValue();
  const float damage = HitDamage();
  const float speed = Hero().TotalSpeed();
  Hurt(maximum * 0.9f);
  // The damage is dealt first; from here on, an effect that waited for scaled time would not
  // arrive at all.
  engine::Time::SetScale(0);

  Take(AbilityType::Heal);
  // The hero stood at a tenth of full health, so the heal gives four tenths of the maximum.
  EXPECT_NEAR(Health().CurrentHealthPercent(), 0.5f, 0.01f);
  Take(AbilityType::HpUp);
  EXPECT_FLOAT_EQ(Health().HealthMaxValue(), maximum * 1.2f);
  Take(AbilityType::DamageUp);
  EXPECT_NEAR(HitDamage(), damage * 1.25f, 1.5f);
  Take(AbilityType::AttackSpeedUp);
  EXPECT_GT(Hero().TotalSpeed(), speed * 1.1f);
  Take(AbilityType::CritChanceUp);
  EXPECT_GT(PlayerLevelManager::CritChance(), PlayerLevelManager::BaseCritChance());
  EXPECT_GT(PlayerLevelManager::CritDamage(), PlayerLevelManager::BaseCritDamage());

  Take(AbilityType::SmartEffect);
  PlayerLevelManager::GetExperience(1);
  // One point of experience counts as 1.3 with this ability.
  EXPECT_FLOAT_EQ(PlayerLevelManager::CurrentExperienceProgress(), 1.3f);
}

TEST_F(AbilityEffects, FuryStrengthensAWoundedHeroAndBloodthirstHealsForAKill) {
  Take(AbilityType::BerserkMod);
  Take(AbilityType::KillLifeSteal);
  Hurt(Health().HealthMaxValue() / 2);
  auto& enemy = AddDummy({0, 0, 4});
  ShootOnce(enemy);
  EXPECT_GT(HealthLost(enemy), HitDamage() * 1.1f);

  Kill(enemy);
  // From a half to 0.55: a kill gives back a twentieth of full health.
  EXPECT_NEAR(Health().CurrentHealthPercent(), 0.55f, 0.01f);
}

TEST_F(AbilityEffects, ABurnAndAPoisonTickSideBySideAndThenLeaveTheEnemy) {
  Take(AbilityType::FireEffect);
  Take(AbilityType::ToxicEffect);
  auto& enemy = AddDummy({0, 0, 4});
  ShootOnce(enemy);
  EXPECT_TRUE(enemy.Owner().Find("Flames") && enemy.Owner().Find("Fumes"));

  // Within eight seconds the burn has made all its five ticks, the slower poison only three. After
  // thirteen more the poison has made eight, and both effects must have removed themselves.
  RunSeconds(8);
  EXPECT_THAT(Shown(TextType::FireDamage), AllOf(SizeIs(5), Each(FloatNear(HitDamage() * 0.5f, 1))));
  EXPECT_THAT(Shown(TextType::PoisonDamage), SizeIs(3));
  RunSeconds(13);
  EXPECT_THAT(Shown(TextType::PoisonDamage), AllOf(SizeIs(8), Each(FloatNear(HitDamage() * 0.7f, 1))));
  EXPECT_EQ(enemy.Owner().Get<Scripts::StatusEffect>(), nullptr);
  EXPECT_FALSE(enemy.Owner().Find("Flames") || enemy.Owner().Find("Fumes"));
}

TEST_F(AbilityEffects, ASecondHitRenewsTheOneBurnWhoseFlamesOutliveItsVictim) {
  Take(AbilityType::FireEffect);
  auto& enemy = AddDummy({0, 0, 4});
  ShootOnce(enemy);
  // Time for two ticks of the first burn. The second hit then starts the five anew, which makes
  // seven; two separate burns would make ten.
  RunSeconds(3.2f);
  ShootOnce(enemy);
  RunSeconds(10);
  EXPECT_THAT(Shown(TextType::FireDamage), SizeIs(2 + 5));

  ShootOnce(enemy);
  // The flames are the child added last. Both references are taken before the kill, as the enemy
  // itself is about to be destroyed.
  const engine::Ref<engine::Object> flames = enemy.Owner().Children().back().get();
  const engine::Ref<engine::Object> victim = enemy.Owner();
  AddDummy({0, 0, -5});  // So that the fight goes on.
  Kill(enemy);
  ASSERT_TRUE(RunUntil([&] { return !victim; }));
  ASSERT_TRUE(flames) << "the pool still lists them";
  // Still there but inactive: the flames went back to their pool and were not destroyed with the
  // enemy that carried them.
  EXPECT_FALSE(flames->IsActive());
}

TEST_F(AbilityEffects, LightningLeapsFromTheEnemyThatIsHitToOthersWithinItsRadius) {
  Take(AbilityType::LightningEffect);
  // The target is about 4 from near and 8 from far. Far is closer to the origin than near is, so
  // its going unhurt shows that the radius is measured from the enemy that is hit.
  auto& near = AddDummy({4, 0, 4});
  auto& far = AddDummy({0, 0, -4.5f});
  auto& target = AddDummy({0, 0, 3.5f});
  ShootOnce(target);
  RunSeconds(0.4f);

  EXPECT_FLOAT_EQ(HealthLost(target), HitDamage());
  EXPECT_NEAR(HealthLost(near), HitDamage() * 0.25f, 1);
  EXPECT_EQ(HealthLost(far), 0);
  EXPECT_THAT(Shown(TextType::LightningDamage), SizeIs(1));
}

TEST_F(AbilityEffects, AurasSpreadOutAndActOnMonstersButNotOnBosses) {
  // Read before DamageUp is taken. The aura numbers below are fractions of this value, so the
  // later boost must not reach them.
  const float damage = HitDamage();
  for (const auto kind : {AbilityType::FireAura, AbilityType::ShieldAura, AbilityType::ToxicAura,
                          AbilityType::LightningAura, AbilityType::DamageUp}) {
    Take(kind);
  }
  std::vector<float> angles;
  for (const auto* wisp : Hero().Owner().GetAllInChildren<Scripts::AuraEffect>()) {
    angles.push_back(std::round(wisp->Owner().Parent()->LocalEulerAngles().y));
  }
  EXPECT_THAT(angles, ElementsAre(0, 0, 60, 60, 120, 120));

  Press();
  auto& boss = AddDummy({0, 0, -5});
  boss.Owner().SetTag("EnemyBoss");
  // The boss is tagged while still out of reach and only then moved in, so no aura meets it
  // untagged. The dummy stands as far off on the other side, which shows that the boss is spared
  // by its tag and not by distance.
  boss.Owner().SetPosition({0, 0, -2.3f});
  AddDummy({0, 0, 2.3f});
  RunSeconds(5);
  EXPECT_THAT(Shown(TextType::FireDamage), Contains(FloatNear(damage * 0.8f, 1)));
  EXPECT_THAT(Shown(TextType::PoisonDamage), Contains(FloatNear(damage * 0.9f, 1)));
  EXPECT_THAT(Shown(TextType::LightningDamage), Contains(FloatNear(damage * 0.9f, 1)));
  EXPECT_EQ(HealthLost(boss), 0);
}

TEST_F(AbilityEffects, CirclingShieldsStopSomeOfAStreamOfShots) {
  const auto shotsThatLand = [this] {
    // A new recorder starts the count at zero for each round.
    numbers.emplace();
    for (int shot = 0; shot < 12; ++shot) {
      // Each shot has the same 3 units to cross. At speed 6 that takes half a second, so it is
      // over before the next one is made.
      Hero().Owner().SetPosition({});
      engine::Instantiate(engine::Assets::Load<engine::Template>("Enemies/Shots/Orb"), {0, 0.5f, -3})
          .Require<Scripts::EnemyBulletBehaviour>()
          .SetBulletValues({.damage = 1, .speed = 6});
      RunSeconds(0.7f);
    }
    return std::ssize(numbers->events);
  };
  EXPECT_EQ(shotsThatLand(), 12);
  Take(AbilityType::ShieldAura);
  EXPECT_THAT(shotsThatLand(), AllOf(Gt(0), Lt(10)));
}

TEST_F(AbilityEffects, TheVeilKeepsItsRhythmAfterARevive) {
  Take(AbilityType::ImmortalityEffect);
  EXPECT_TRUE(Health().IsImmortal());
  RunSeconds(2.5f);
  // The hit must kill, so it comes 2.5 seconds in, when the first veil is over.
  Hurt(Health().HealthMaxValue());
  ASSERT_TRUE(RunUntilState(Scripts::GameState::PreLevelFailed));
  Scripts::PubSubManager::Publish<Scripts::HideAllPanelsEvent>();
  Scripts::PubSubManager::Publish<Scripts::ReviveEvent>();

  // The revive's own shield lasts three seconds.
  std::string seconds;
  // Half a second of offset puts each sample in the middle of a second, away from the moments when
  // a shield starts or ends.
  RunSeconds(0.5f);
  for (int i = 0; i < 21; ++i, RunSeconds(1)) seconds += Health().IsImmortal() ? '#' : '.';
  // The first three marks are the revive's shield. The veil then shows for two seconds in every
  // ten, at samples 8 and 18, counted from when the ability was taken. Had the revive restarted
  // it, it would show at sample 10.
  EXPECT_EQ(seconds, "###.....##........##.");
}

}  // namespace
}  // namespace testing
