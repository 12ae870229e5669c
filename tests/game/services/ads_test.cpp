/*
 * Checks rewarded videos, interstitials and banners by writing ad events and callers' answers into
 * one list of strings, so that their order relative to each other is tested too. The driver taps
 * the ad screens as a player would, and the network and the supply of ads are switched off where a
 * failure is wanted.
 */
#include "device/ad_mediation.h"
#include "device/device_info.h"
#include "engine/assets/enum_names.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "game/services/service_test.h"
#include "services/ads/ads_helper.h"

namespace testing {
namespace {

using Brimsel::AdsHelper;
using Brimsel::EventCenter;

class Ads : public ServiceTest {
 protected:
  void SetUp() override {
    Start();
    device::DeviceInfo::SetHasNetwork(true);
    EventCenter::RegisterEvent<Brimsel::OnAdsEvent>([this](const Brimsel::OnAdsEvent& event) {
      heard.push_back(
          fmt::format("{} {} {} {}", event.source, engine::EnumName(event.state), event.value, event.error));
    });
    EventCenter::RegisterEvent<Brimsel::OnAdsNoFillEvent>(
        [this](const Brimsel::OnAdsNoFillEvent& event) { heard.push_back(event.source + " no fill"); });
  }

  void AskForVideo(const std::string& source) {
    AdsHelper::Instance().ShowRewardedVideoAd(
        source, [=, this](bool isRewarded) { heard.push_back(fmt::format("{} {}", source, isRewarded)); });
  }
  // Empties the list as it returns it, so each expectation sees only what came after the previous
  // call.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
};

TEST_F(Ads, AVideoRewardsOnlyWhoeverAskedForItAndOnlyWhenWatchedToItsEnd) {
  // The video has to run to its end even while game time stands still.
  engine::Time::SetScale(0);
  AskForVideo("revive");
  // Asked while the first video is still pending: this caller is told false at once, and the
  // reward later goes to "revive" alone.
  AskForVideo("second");
  driver.WaitFor("Video/Collect");
  driver.Tap("Video/Collect");
  EXPECT_THAT(Heard(), ElementsAre("revive Attempt 0 none", "revive no fill", "second false", "second no fill",
                                   "revive true", "revive Success 3.5 none"));

  AskForVideo("chest");
  driver.Wait(1);
  // Drops the lines from the start of the video; only the outcome of closing it early matters
  // below.
  Heard();
  driver.Tap("Video/Close");
  driver.Wait(5);
  EXPECT_THAT(Heard(), ElementsAre("chest false", "chest Fail 3.5 User_Cancelled"));
}

TEST_F(Ads, ACallerIsAnsweredWhenThereIsNoVideoOrNoNetworkAtAll) {
  engine::State<device::AdMediation>().SetHasFill(false);
  AskForVideo("revive");
  EXPECT_THAT(Heard(), ElementsAre("revive false", "revive no fill"));

  // An optional tells a caller that was answered false from one that was never answered.
  std::optional<bool> answer;
  AdsHelper().ShowRewardedVideoAd("revive", [&](bool isRewarded) { answer = isRewarded; });
  EXPECT_EQ(answer, false);
  EXPECT_THAT(TakeErrors(), ElementsAre("Ads> No available AdNetwork"));
}

TEST_F(Ads, InterstitialsFallDueByWinsAndByTime) {
  AdsHelper& ads = AdsHelper::Instance();
  std::vector<int> dueAt;
  // Each turn adds one win and one loss. Were losses counted as well, the spacing of ten wins in
  // the expected list would shrink.
  for (int wins = 0; wins <= 21; ++wins, ads.OnGameComplete(true), ads.OnGameComplete(false)) {
    if (ads.ShouldShowGameWinInterstitial()) dueAt.push_back(wins);
  }
  EXPECT_THAT(dueAt, ElementsAre(1, 11, 21));

  ads.SetMultitaskInterstitialEnabled(true);
  for (const int hoursAway : {1, 23, 1}) {
    // Looks at the result of the previous absence: nothing is showing after 1 hour, nor after 23
    // more. The third return, 25 hours in all, brings the interstitial that is closed below.
    EXPECT_FALSE(ads.IsShowingInterstitial());
    application->SetPaused(true);
    engine::Clock::Advance(engine::TimeSpan::FromHours(hoursAway));
    application->SetPaused(false);
  }
  EXPECT_TRUE(ads.ShouldShowGameLoseInterstitial());
  driver.Wait(1);
  driver.Tap("Interstitial/Close");
  EXPECT_THAT(Heard(), ElementsAre("Multitask Attempt 0 none", "Multitask Success 3.5 none"));
  // Having shown one interstitial, the time-based rule is no longer due.
  EXPECT_FALSE(ads.ShouldShowGameLoseInterstitial());
}

TEST_F(Ads, ABannerIsReloadedUntilItIsDestroyed) {
  AdsHelper::Instance().ShowBannerAd("menu", AdsHelper::BannerPosition::Top, true, true);
  RunSeconds(30.5f);
  EXPECT_FALSE(driver.IsShown("Top Banner"));
  RunSeconds(1);
  EXPECT_TRUE(driver.IsShown("Top Banner"));
  engine::State<device::AdMediation>().SetHasFill(false);
  device::DeviceInfo::SetHasNetwork(false);
  RunSeconds(31);
  AdsHelper::Instance().DestroyBannerAd();
  // Longer than the roughly 30 seconds between attempts, so a reload that outlived DestroyBannerAd
  // would add a line to the list.
  RunSeconds(40);
  EXPECT_THAT(Heard(), ElementsAre("menu Attempt 0 none", "menu Success 1 none", "menu Attempt 0 none",
                                   "menu Success 1 none", "menu Attempt 0 none", "menu Fail 1 No_Internet"));
}

}  // namespace
}  // namespace testing
