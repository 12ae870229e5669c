/*
 * Drives the core managers through their static calls and checks both the events they publish and
 * what they keep. EventRecorder collects events, while Launch starts the game again, so that
 * values read after it come from storage. The managers' state is shared, so the order of calls
 * within a test matters. Time is moved by hand, through frames or the clock.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/audio_manager_behaviour.h"
#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/notifications/vibration_manager.h"
#include "core/offline/offline_manager.h"
#include "core/pooling/pooling_manager.h"
#include "core/score/ranking_manager.h"
#include "core/score/score_manager.h"
#include "core/upgrades/upgrade_settings.h"
#include "core/upgrades/upgrades_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "game/event_recorder.h"
#include "game/game_test.h"

namespace Palvanteer {
namespace {

using testing::ElementsAre;
using testing::EventRecorder;
using CoreManagers = testing::RulesTest;

TEST_F(CoreManagers, CurrenciesAreClampedAnnouncedAndStored) {
  EventRecorder<CurrencyAmountChangeEvent> writes;
  GameCurrencyManager::SetCurrencyMultiplier(2);
  // The multiplier doubles gains alone: 50 becomes 100, the drop to 40 is taken as it is, -5 is
  // held at 0, and the rise to 30 gives 60. Setting 0 again is still announced, with a delta of 0.
  for (const float value : {50.0f, 40.0f, -5.0f, 0.0f, 30.0f}) GameCurrencyManager::SetCurrencyAmount(value);
  EXPECT_THAT(writes.Each(&CurrencyAmountChangeEvent::DeltaAmount), ElementsAre(100, -60, -40, 0, 60));
  // The amount cannot fall below 0, so the 7 is not reduced by the 3 asked for before.
  PremiumCurrencyManager::Add(-3);
  PremiumCurrencyManager::Add(7);

  Launch();
  EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 60);
  EXPECT_EQ(PremiumCurrencyManager::PremiumCurrencyAmount(), 7);
  // The unit is chosen before rounding: 999999 is still below a million, so it shows as 1000.0K
  // and not as 1.0M.
  for (const auto& [amount, text] :
       {std::pair{0.25f, "0.3"}, {999.6f, "1000"}, {1500.0f, "1.5K"}, {999999.0f, "1000.0K"}, {2e6f, "2.0M"}}) {
    EXPECT_EQ(GameCurrencyManager::GetDisplayString(amount), text);
  }
}

TEST_F(CoreManagers, AnAbsenceCountsFromTheLastDepartureUntilItIsReset) {
  EventRecorder<OfflineThresholdPassedEvent> longAbsences;
  application->SetPaused(true);
  // The clock moves while the application is paused, which makes the 600 seconds an absence.
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(600));
  application->SetPaused(false);
  EXPECT_NEAR(OfflineManager::OfflineTime(), 600, 0.01);
  // 600 seconds are a sixth of 3600, so the rate is full after an hour.
  EXPECT_NEAR(OfflineManager::OfflineTimeRate(), 1.0 / 6, 1e-4);
  EXPECT_EQ(longAbsences.Count(), 1);

  OfflineManager::ResetLastTimeOnline();
  OfflineManager::CheckOfflineThreshold();
  EXPECT_EQ(OfflineManager::OfflineTime(), 0);
  // After the reset the absence is 0, so a further check must not announce the old one again.
  EXPECT_EQ(longAbsences.Count(), 1);
}

TEST_F(CoreManagers, APooledCopyRestsAFrameAndADestroyedOneIsForgotten) {
  engine::Assets::AddFile("Spark.yaml", "tag: Spark");
  const auto& spark = engine::Assets::Load<engine::Template>("Spark");
  // A copy comes inactive and has to be switched on by its taker; until then the pool could take
  // it for a free one.
  const auto take = [&] {
    engine::Object& copy = PoolingManager::GetPooledObject(spark);
    EXPECT_FALSE(copy.IsActive());
    copy.SetActive(true);
    return &copy;
  };
  engine::Object* first = &PoolingManager::AddObjectToPool(spark);
  RunFrames(1);
  ASSERT_EQ(take(), first);
  // Switched off, the copy is refused in the same frame and one frame later, and is handed out
  // again after two. The other copies stay active, so by then it is the free one.
  first->SetActive(false);
  EXPECT_NE(take(), first);
  RunFrames(1);
  EXPECT_NE(take(), first);
  RunFrames(1);
  EXPECT_EQ(take(), first);

  // The pool must drop its reference to the destroyed copy; the next take has to give a living
  // object.
  first->Destroy();
  RunFrames(3);
  EXPECT_TRUE(take()->HasTag("Spark"));
}

TEST_F(CoreManagers, MusicFollowsTheMuteSwitchEvenInMidFade) {
  // Looked up anew on each call, because a fade moves the music to another source.
  const auto music = []() -> auto& {
    return engine::Scene::FindComponent<AudioManagerBehaviour>()->ActiveMusicSource();
  };
  auto& tune = engine::Assets::Load<engine::Sound>("Sounds/Click");
  AudioManager::PlayMusic(tune, 0);
  engine::AudioSource& first = music();
  EXPECT_EQ(first.Volume(), 0.25f);

  AudioManager::PlayMusic(tune, 1);
  RunSeconds(0.5f);
  // Half of a fade of one second has passed, so the new source is at half of the full 0.25.
  EXPECT_NEAR(music().Volume(), 0.125f, 0.01f);
  AudioManager::Mute();
  // The fade runs out while muted: it must stop the old source without raising the volume of the
  // new one, which plays on silently.
  RunSeconds(1);
  EXPECT_EQ(music().Volume(), 0);
  EXPECT_TRUE(music().IsPlaying());
  EXPECT_FALSE(first.IsPlaying());

  VibrationManager::SetCanVibrate(false);
  Launch();
  // Added after Launch, with both switches read back from storage, so a sound or a vibration here
  // means that a setting was lost.
  engine::AudioSource::OneShotPlayed().Add([](const engine::Sound&, float) { FAIL() << "heard while muted"; });
  device::Haptics::Played().Add([](device::HapticType) { FAIL() << "felt while switched off"; });
  AudioManager::PlaySfx(engine::Assets::Load<engine::Sound>("Sounds/Click"));
  VibrationManager::Vibrate(device::HapticType::Success);
}

TEST_F(CoreManagers, AScorePassesOneMarkAtATimeAndBeatsTheBestOnce) {
  EventRecorder<CustomScoreBeatEvent> marks;
  EventRecorder<HighscoreBeatEvent> records;
  ScoreManager::SetCustomScoreStep(10);
  ScoreManager::SetHighscore(5);
  ScoreManager::SetScore(25);
  ScoreManager::SetScore(26);
  // The jump to 25 crosses 10 and 20 but reports just 10, and the step to 26 does not make up for
  // it.
  EXPECT_THAT(marks.Each(&CustomScoreBeatEvent::CustomScore), ElementsAre(10));
  EXPECT_THAT(records.Each(&HighscoreBeatEvent::NewHighscore), ElementsAre(25));
  ScoreManager::Reset();
  Launch();
  // 26 was not announced, as the best had already been beaten at 25, but it is stored all the
  // same.
  EXPECT_EQ(ScoreManager::Highscore(), 26);
}

TEST_F(CoreManagers, RanksOnlyRiseAndAStoredRankIsHeldToTheList) {
  EventRecorder<RankUpEvent> promotions;
  RankingManager::SetCurrentRankPoints(300);
  EXPECT_EQ(RankingManager::CurrentRankCompletionRate(), 0.5f);
  RankingManager::SetCurrentRankPoints(600);
  RankingManager::SetCurrentRankPoints(20);
  // The fall to 20 points takes nothing back, and the 600 are still there after the restart.
  EXPECT_EQ(promotions.Count(), 2);

  // The index lies far beyond the list, so the start has to bring it down to the last rank.
  engine::SaveFile::Save("TMP_CRI", 99);
  Launch();
  EXPECT_EQ(RankingManager::CurrentRankPoints(), 600);
  EXPECT_EQ(RankingManager::CurrentRankIndex(), RankingManager::RanksCount() - 1);
}

// Writes its own settings file before each start, so changing key and calling Launch gives the
// same upgrade another save key.
class Upgrades : public testing::RulesTest {
 protected:
  void BeforeStart() override {
    engine::Assets::AddFile(
        "Luck.yaml",
        "{extends: Equipment/Item Level Settings/Item Level Settings, maxLevel: 3, upgradeSaveKey: " + key + "}");
  }
  static UpgradeSettings& Luck() { return engine::Assets::Load<UpgradeSettings>("Luck"); }

  std::string key = "Luck";
};

TEST_F(Upgrades, RiseToTheirLastLevelAndAreStoredUnderAKeyOfTheirOwn) {
  EXPECT_TRUE(Luck().IsPurchasable(100));
  EXPECT_FALSE(Luck().IsPurchasable(99));
  for (int i = 0; i < 5; ++i) Luck().IncrementUpgrade();
  Launch();
  // Levels count from 0, so with three levels five increments stop at 2, where no amount buys
  // more.
  EXPECT_EQ(Luck().CurrentLevel(), 2);
  EXPECT_FALSE(Luck().IsPurchasable(1e9f));

  // This key is already taken by other settings, which the start reports as an error; TakeErrors
  // collects it for the check.
  key = "ItemLevel";
  Launch();
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("duplicate upgrade keys")));
}

}  // namespace
}  // namespace Palvanteer
