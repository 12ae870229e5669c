/*
 * Checks how heroes, talents, account level, energy and offline earnings grow, and what of it
 * survives a restart. The managers are static, so a test changes them or the save file directly
 * and then calls Launch to see what is loaded again. Time away is simulated by moving the clock
 * just before the game starts, through a field that the fixture uses up at the next launch. Talent
 * path rows are kept instead and configured at each launch.
 */
#include "core/currency/game_currency_manager.h"
#include "core/ui/panel_events.h"
#include "device/notifications.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/event_recorder.h"
#include "game/progression/progression_test.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/offline/offline_earnings.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {
namespace {

using engine::Clock;
using engine::SaveFile;
using engine::TimeSpan;

class Growth : public ProgressionTest {
 protected:
  void BeforeStart() override {
    // The exchange empties the absence, so a later plain Launch does not move the clock a second
    // time.
    Clock::Advance(std::exchange(absence, {}));
    for (const std::string& row : talentPath) Configure("TalentPath", row);
  }
  void ComeBackAfter(double seconds) {
    absence = TimeSpan::FromSeconds(seconds);
    Launch();
  }

  TimeSpan absence;
  std::vector<std::string> talentPath;
};

TEST_F(Growth, AHeroWithoutAStoredLevelCanBeRaisedAndSelected) {
  // Only hero 0 has a stored level and index 7 matches no hero, so the first launch must fall back
  // to hero 0 and treat the missing level as zero.
  SaveFile::Save("HeroesLevels", std::vector<engine::Vec2>{{0, 5}});
  SaveFile::Save("SelectHeroIndex", 7);
  Launch();
  EXPECT_EQ(HeroLevelingManager::SelectedHero().HeroIndex, 0);
  const Hero second = HeroLevelingManager::Heroes().at(1);
  HeroLevelingManager::RaiseHeroLevel(second);
  HeroLevelingManager::SelectHero(second);

  Launch();
  EXPECT_EQ(HeroLevelingManager::HeroDamage(), second.Damage + second.DamageMultiplier);
  EXPECT_EQ(HeroLevelingManager::GetHeroLevel(HeroLevelingManager::Heroes()[0]), 5);
}

TEST_F(Growth, ThePathNamesTheNextTalentUnlessItCannotRise) {
  talentPath = {"pk_Id=2;Talent=aRMOR;", "pk_Id=3;Talent=Honor;", "pk_Id=4;Talent=Nonsense;"};
  Launch();
  // Row 2 sets the second pick to Armor despite its letter case. Row 3 asks for Honor, which the
  // first pick has already used up, and row 4 names no talent, so both of these picks expect
  // Vitality.
  for (const TalentType type : {TalentType::Honor, TalentType::Armor, TalentType::Vitality, TalentType::Vitality}) {
    EXPECT_EQ(TalentsManager::GetNextTalent(), type);
    TalentsManager::UpgradeTalent(type);
  }
  // Honor cannot rise again, so this call must leave the tree at the four levels gained in the
  // loop.
  TalentsManager::UpgradeTalent(TalentType::Honor);
  Launch();
  EXPECT_EQ(TalentsManager::CurrentTalentTreeLevel(), 4);
  EXPECT_EQ(TalentsManager::ValueOf(TalentType::Honor), 1);

  for (int level = 1; level < 7; ++level) {
    EXPECT_FALSE(TalentsManager::CheckUpgradeGameLevel());
    GameLevelManager::LevelUp();
  }
  EXPECT_TRUE(TalentsManager::CheckUpgradeGameLevel());
}

TEST_F(Growth, LuckRisesEverFaster) {
  Talent& luck = *TalentsManager::GetTalentStatsByType(TalentType::Luck);
  luck.TalentSettings->startTalentValue = 2.9f;
  luck.TalentSettings->upgradeStep = 2;
  // The start value of 2.9 reads as 2, and the gaps that follow are 1, 2, 2 and 3.
  for (const float value : {2.0f, 3.0f, 5.0f, 7.0f, 10.0f}) {
    EXPECT_EQ(luck.GetTalentValue(), value);
    ++luck.TalentLevel;
  }
}

TEST_F(Growth, AnAccountLevelIsGainedOneAtATimeAndThePanelPassesOnTheRest) {
  testing::EventRecorder<ShowPanelEvent> panels;
  // The 40 points beyond the requirement are held back: one level is gained, one panel is shown
  // and progress reads 0 until AddDeltaExperience hands them on.
  GameLevelManager::IncrementCurrentExperienceValue(GameLevelManager::GameLevelProgress().RequiredExperienceValue + 40);
  EXPECT_THAT(panels.Each(&ShowPanelEvent::PanelType), testing::ElementsAre(PanelsType::GameLevelUpPanel));
  EXPECT_EQ(GameLevelManager::GameLevelProgress().CurrentExperienceValue, 0);
  GameLevelManager::AddDeltaExperience();

  Launch();
  EXPECT_EQ(GameLevelManager::CurrentGameLevel(), 1);
  EXPECT_EQ(GameLevelManager::GameLevelProgress().CurrentExperienceValue, 40);
}

TEST_F(Growth, EnergyComesBackWhileAwayAndWhatIsLeftOverIsBanked) {
  GameEnergyManager::DegreaseEnergy();
  // One energy takes 720 seconds. Three full steps raise 15 to 18, and the last 620 seconds leave
  // 100 to the next one, so 20 is reached after 100 + 720 = 820 seconds, when the notification is
  // due.
  for (const float seconds : {720.0f, 720.0f, 720.0f, 620.0f}) GameEnergyManager::ChangeEnergyTimeValue(seconds);
  ASSERT_EQ(GameEnergyManager::EnergyCount(), 18);
  application->SetPaused(true);
  EXPECT_THAT(device::Notifications::Pending(),
              testing::Contains(testing::Field(&device::Notification::due, Clock::Now() + TimeSpan::FromSeconds(820))));

  // 1600 seconds hold two steps of 720 and leave 160 in the bank. After the next spending, 720
  // more seconds give one energy and leave 720 - 160 = 560 on the timer.
  ComeBackAfter(1600);
  EXPECT_EQ(GameEnergyManager::EnergyCount(), 20);
  GameEnergyManager::DegreaseEnergy();
  GameEnergyManager::ChangeEnergyTimeValue(720);
  EXPECT_EQ(GameEnergyManager::EnergyCount(), 16);
  EXPECT_NEAR(GameEnergyManager::EnergyRestoreTime(), 560, 0.1);
}

TEST_F(Growth, TheEnergyTimerIgnoresTheTimeScaleAndAClockSetBack) {
  GameEnergyManager::DegreaseEnergy();
  engine::Time::SetScale(0);
  RunSeconds(2);
  ComeBackAfter(-5000);
  // The two seconds played at scale 0 still count, giving 720 - 2, while the negative absence adds
  // nothing.
  EXPECT_NEAR(GameEnergyManager::EnergyRestoreTime(), 718, 0.1);
  GameEnergyManager::RestoreEnergy();
  // The refill adds 20 to the remaining 15 instead of stopping at 20.
  EXPECT_EQ(GameEnergyManager::EnergyCount(), 35);
  EXPECT_EQ(GameEnergyManager::EnergyRestoreTime(), 0);
}

TEST_F(Growth, OfflineEarningsAccrueOnceAndStopAfterThreeDays) {
  const auto materials = [](const OfflineEarnings::Counts& counts) { return counts[1] + counts[2] + counts[3]; };
  TalentsManager::UpgradeTalent(TalentType::Luck);
  TalentsManager::UpgradeTalent(TalentType::Luck);
  const float rate = TalentsManager::ValueOf(TalentType::Luck);
  OfflineEarnings::Begin();
  SaveFile::Save("ItemCounts", std::vector{0});

  ComeBackAfter(90 * 60);
  OfflineEarnings::Accrue();
  // Accrue is called repeatedly at the same moment, and the repeats must not add anything to the
  // 90 minutes already counted.
  EXPECT_EQ(OfflineEarnings::Accrue()[0], 90 * rate);
  EXPECT_EQ(materials(OfflineEarnings::Accrue()), 2);

  // Together with the first 90 minutes this is 101.5 hours, but only 72 hours count, which is 4320
  // minutes of coins.
  ComeBackAfter(100 * 3600);
  EXPECT_EQ(materials(OfflineEarnings::Accrue()), 103);
  OfflineEarnings::Collect();
  EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 4320 * rate);
  EXPECT_FALSE(OfflineEarnings::IsReady());
  EXPECT_EQ(OfflineEarnings::Accrue(), OfflineEarnings::Counts{});
}

}  // namespace
}  // namespace Scripts
