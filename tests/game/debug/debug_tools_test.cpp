/*
 * Drives the debug panel and the time keys as a user would, then reads the resulting numbers from
 * the game's managers. Values are typed through Apply, which ends the current run, so a test that
 * needs a run starts another one afterwards.
 */
#include "device/screens/debug_console.h"
#include "engine/time/time.h"
#include "engine/ui/text_input.h"
#include "game/run_test.h"
#include "playtest/driver.h"
#include "progression/heroes/hero_leveling_manager.h"

namespace testing {
namespace {

using engine::Key;
using engine::Time;
using playtest::Driver;
using Scripts::HeroLevelingManager;

class DebugTools : public RunTest {
 protected:
  engine::Setup MakeSetup() override {
    engine::Setup setup = RunTest::MakeSetup();
    // Read at each launch, so a test that changes the flag must launch again to see its effect.
    setup.isDevelopmentBuild = isDevelopmentBuild;
    return setup;
  }

  void Apply(const std::string& row, const std::string& text) {
    // An earlier Apply may have reloaded the scene, so the button has to be awaited before it is
    // tapped.
    driver.WaitFor("Debug Buttons/Tuning");
    driver.Tap("Debug Buttons/Tuning");
    driver.Wait(0.5f);
    Driver::Require(row + "/Field").Require<engine::TextInput>().SetText(text);
    driver.Tap(row + "/Apply");
    RunFrames(3);
  }

  void Hold(Key key, int frames) {
    driver.HoldKey(key);
    RunFrames(frames);
    driver.ReleaseKey(key);
    // One more frame lets the game see the key released before another is held.
    RunFrames(1);
  }

  bool isDevelopmentBuild = true;
  Driver driver;
};

TEST_F(DebugTools, TheHerosDamageFollowsTheTypedBaseAndDoesNotCompound) {
  for (int level = 0; level < 2; ++level) HeroLevelingManager::RaiseHeroLevel(HeroLevelingManager::SelectedHero());
  Apply("Damage Per Level", "10.25");
  // Two raises of 10.25 on a base of 100 make 120.5, shown as 120. The second pass must give 120
  // again, where adding the raises to the former result would give about 140.
  for (int time = 0; time < 2; ++time) {
    Apply("Hero Damage", "100");
    EXPECT_EQ(HeroLevelingManager::SelectedHero().Damage, 120);
  }

  Apply("Hero Damage", "-");
  EXPECT_TRUE(Driver::IsShown("Debug Settings")) << "the scene is not reloaded";
  EXPECT_EQ(HeroLevelingManager::SelectedHero().BaseDamage, 100);
  EXPECT_THAT(logLines, Contains(HasSubstr("no number")));
}

TEST_F(DebugTools, AnApplyEndsTheRunAndTheNextUsesTheValue) {
  StartRun();
  Take(Scripts::AbilityType::DamageUp);
  Apply("Damage Ability", "0.5");
  StartRun();
  Take(Scripts::AbilityType::DamageUp);
  // One ability at 0.5 on top of 1; a boost left from the first run would make it larger.
  EXPECT_EQ(Scripts::PlayerLevelManager::AttackBoost(), 1.5f);
}

TEST_F(DebugTools, AWeaponsExtraDamageCountsOnlyWhileItIsWorn) {
  const float before = HitDamage();
  Apply("Repeater Damage", "500");
  EXPECT_EQ(HitDamage(), before);
  Apply("Rifle Damage", "25");
  EXPECT_EQ(HitDamage(), before + 25);
}

TEST_F(DebugTools, TheKeysChangeTheTimeScaleInADevelopmentBuildAlone) {
  Hold(Key::A, 150);
  EXPECT_EQ(Time::Scale(), 0);
  // Twenty frames climb from 0 to 0.2, or 0.01 a frame. As the climb starts at scale 0, it cannot
  // be measured in scaled time.
  Hold(Key::S, 20);
  EXPECT_NEAR(Time::Scale(), 0.2f, 0.001f);
  Hold(Key::D, 1);
  EXPECT_EQ(Time::Scale(), 1);

  isDevelopmentBuild = false;
  Launch();
  Hold(Key::A, 20);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Driver::IsShown("Debug Buttons"));
  EXPECT_FALSE(device::DebugConsole::IsInitialized());
}

}  // namespace
}  // namespace testing
