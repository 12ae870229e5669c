/*
 * Publishes game, ad and purchase events and reads back the lines that each tracking sink
 * received. Events pass through two buses, PubSubManager for the game and EventCenter for the
 * services, and the expected lists fix both content and order. The later tests cover a complete
 * run in a playtest session and a gate that asks a server for the player's country before
 * analytics may run.
 */
#include "core/analytics/run_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "device/tracking/analytics_plugin.h"
#include "engine/net/http.h"
#include "engine/storage/save_file.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "game/services/service_test.h"
#include "playtest/player/player.h"
#include "playtest/skip_tutorials.h"
#include "services/ads/ads_events.h"
#include "services/analytics/enter_the_chapter.h"
#include "services/purchases/on_iap_event.h"
#include "support/temporary_folder.h"

namespace testing {
namespace {

using Brimsel::EventCenter;
using Palvanteer::PubSubManager;

using Analytics = ServiceTest;

std::vector<std::string> Reports(std::string_view sink) { return device::Sink(sink).Lines(); }

TEST_F(Analytics, EventsCarryTheSharedAttributesAfterTheirOwn) {
  PubSubManager::Publish<Scripts::EnterTheChapter>();
  PubSubManager::Publish(Palvanteer::GameStartEvent{.WorldID = 1, .GameMode = "normal"});
  // The event brings its own game_count, and the line must show that 77 instead of only the shared
  // count.
  PubSubManager::Publish(Palvanteer::BattlePassStepEvent{.GameCount = 77});
  // These seconds come back as the "21" in the App_Exit line. That line is expected last, after
  // the App_Launch of the second Start, so the end of a session is reported by the launch that
  // follows it.
  RunSeconds(21);
  // Losing and regaining focus counts as a launch of its own, marked multitask rather than direct.
  application->SetFocus(false);
  application->SetFocus(true);
  Start();
  EXPECT_THAT(
      Reports("analytics"),
      ElementsAre(
          MatchesRegex(
              R"(First_Launch \{"flight":"0","game_count":"1","session_count":"2","user_world":"[0-9]","user_level":"0","coin_bal":"[0-9]+"\})"),
          ContainsRegex("App_Launch.*direct"), ContainsRegex(R"(Game_Start.*normal","flight":"0","game_count":"2")"),
          HasSubstr(R"("game_count":"77")"), ContainsRegex("App_Launch.*multitask"),
          ContainsRegex(R"(App_Launch.*direct.*"session_count":"3")"), ContainsRegex(R"(App_Exit.*multitask.*"21")")));
}

TEST_F(Analytics, MilestonesReachTheirServicesUntilThePlayerOptsOut) {
  // Eleven successes go one past the last milestone of ten, so each milestone has to appear
  // exactly once and the eleventh video must add nothing.
  for (int video = 0; video < 11; ++video) {
    for (const auto state : {Brimsel::AdsState::Fail, Brimsel::AdsState::Success}) {
      EventCenter::PostEvent(Brimsel::OnAdsEvent{.state = state, .adsType = Brimsel::AdsType::RewardedVideo});
    }
  }
  // The cancelled step leaves no line in any of the three milestone sinks.
  for (const auto state : {Brimsel::IapState::Attempt, Brimsel::IapState::Cancelled, Brimsel::IapState::Completed}) {
    EventCenter::PostEvent(Brimsel::OnIapEvent("gems", 1.99, "EUR", state, ""));
  }
  EXPECT_THAT(Reports("social"), ElementsAre("activated", "automatic events on", "app_launch", "rv_3_complete",
                                             "purchase_start", "purchase_complete"));

  const std::vector<std::string> analytics = Reports("analytics");
  // From here on nothing may be added: the purchase attempt and the new launch below must leave
  // analytics as it was and put no second purchase_start or app_launch in the other two lists.
  Brimsel::PrivacyHelper::Instance().SetIsOptOut(true);
  EventCenter::PostEvent(Brimsel::OnIapEvent("gems", 0, "USD", Brimsel::IapState::Attempt, ""));
  Start();
  EXPECT_EQ(Reports("analytics"), analytics);
  EXPECT_THAT(Reports("app-analytics"), ElementsAre("app_launch", "rv_1_complete", "rv_3_complete", "rv_10_complete",
                                                    "purchase_start", "purchase_complete"));
  // This sink alone also gets the transaction itself, with product, currency, quantity and unit
  // price.
  EXPECT_THAT(Reports("attribution"),
              ElementsAre("app_launch", "rv_1_complete", "rv_3_complete", "rv_10_complete", "purchase_start",
                          "transaction gems EUR 1 x 1.99", "purchase_complete"));
}

TEST_F(Analytics, NoFillIsReportedOnlyWhenSwitchedOn) {
  const Brimsel::OnAdsNoFillEvent noFill{.source = "revive", .adsType = Brimsel::AdsType::RewardedVideo};
  EventCenter::PostEvent(noFill);
  // The switch is read when an event arrives, so of two equal events only the second is reported.
  Brimsel::GlobalContext::Flight().FlightData().at("GameConfig").AddData("pk_Id=logNoWaterfallFillRV;value=1;");
  EventCenter::PostEvent(noFill);
  EXPECT_THAT(Reports("analytics"), Contains(R"(AdsNoFill {"type":"RewardedVideo","trigger":"revive"})").Times(1));
}

TEST_F(Analytics, TheLaunchIsReportedWithTheStoredProgress) {
  // The stored vector holds the world in x and the level in y, and must be in place before Start
  // because the launch event reads it.
  engine::SaveFile::Save("ProgressRecord", engine::Vec2{2, 17});
  Start();
  EXPECT_THAT(Reports("analytics"), Contains(ContainsRegex(R"(App_Launch.*"user_world":"2","user_level":"17")")));
}

TEST(PlayedRun, LeavesItsStartItsRoomsAndItsEndInTheSinkAndMakesNoRequest) {
  const TemporaryFolder folder;
  playtest::Session session({.dataFolder = folder.Path(), .draws = false});
  playtest::SkipTutorials();
  // Other reports may come in between, so only run and room lines are kept and counted.
  const auto runReports = [] {
    std::vector<std::string> reports = Reports("analytics");
    std::erase_if(reports, [](const auto& line) { return !line.starts_with("Game_") && !line.starts_with("Room_"); });
    return reports;
  };
  // Three lines mean Game_Start and two Room_Complete. The condition also serves as a probe that
  // no request is pending each time it is evaluated.
  playtest::Player(session).PlayUntil([&] {
    EXPECT_EQ(engine::Http::PendingCount(), 0);
    return runReports().size() == 3;
  });
  // Ends the run by force, which supplies the fourth line, Game_Complete, without the player
  // having to lose.
  Palvanteer::GameStateManager::SetCurrentState(Palvanteer::GameState::LevelFailed);
  session.WaitFor("Results/Continue");

  // Pins the order of the attributes: those of the run first, then the shared ones from flight to
  // coin_bal. The kill count must start with 1 to 9, so a run without kills fails.
  const auto withRunAttributes = [](const std::string& name, const std::string& room) {
    return MatchesRegex(name + R"( \{"world_id":"1","room_count":")" + room +
                        R"(".*"kill_count":"[1-9].*"day_of_playing":"[^"]*","flight":.*"coin_bal":"[0-9]+"\})");
  };
  EXPECT_THAT(
      runReports(),
      ElementsAre(StartsWith(R"(Game_Start {"world_id":"1","game_mode":"normal","flight":"0","game_count":"2")"),
                  withRunAttributes("Room_Complete", "1"), withRunAttributes("Room_Complete", "2"),
                  withRunAttributes("Game_Complete", "[0-9]")));
  session.CheckNoErrors();
}

class CountryGate : public ServerTest {
  void BeforeStart() override {
    // The allowed countries have to be in the flight data before the game starts, because the gate
    // is decided during launch.
    ServerTest::BeforeStart();
    Brimsel::GlobalContext::Flight()
        .FlightData()
        .at("GameConfig")
        .AddData("pk_Id=localyticsLogEventsGEOs;value=US,GB;");
  }
};

TEST_F(CountryGate, ClosesForOtherCountriesAndLooksUpOnlyUntilItKnows) {
  const std::string path = "/brimselPlatform2/getCountryWithIP.php";
  // Returns a copy, so each call shows the plugin as it is at that moment, also after a Restart.
  const auto plugin = [] { return engine::State<device::AnalyticsPlugin>(); };
  ForEachFailure(path, [&](bool isGarbage) {
    Restart();
    // An unreadable reply leaves the player opted out, while the other failures do not set the
    // opt-out.
    EXPECT_EQ(plugin().IsOptedOut(), isGarbage);
  });
  server.Answer(path, Envelope(R"({"countryCode":"GB"})"));
  Restart();
  EXPECT_FALSE(plugin().IsOptedOut() || plugin().IsPaused());
  EXPECT_TRUE(plugin().IsPushEnabled());
  // The country is known by now, so this launch must not ask again; the count of five forms would
  // grow if it did.
  Restart();
  EXPECT_THAT(FormsSentTo(path),
              AllOf(SizeIs(5), Each(ElementsAre(Pair("appName", "game"), Key("ipAddress"), Key("timestamp")))));
}

}  // namespace
}  // namespace testing
