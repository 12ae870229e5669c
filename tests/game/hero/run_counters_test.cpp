#include <optional>
#include <regex>

#include "core/currency/game_currency_manager.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/run_test.h"
#include "support/folder_files.h"
#include "support/loopback_server.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using Brimsel::GlobalContext;
using RunCounters = testing::RunTest;

constexpr int kUsualCoinsPerKill = 16;
constexpr char kPoisonedCoins[] = "-1000000000";

TEST_F(RunCounters, AFoughtRoomPaysForItsOwnKillsAndIsReported) {
  // A new account, of level 0, reads the row after its own.
  GlobalContext::Flight().FlightData().at("LootTable").AddData("pk_Id=1;Coins=7;");
  testing::EventRecorder<RoomCompleteEvent> recorder;
  const auto& reports = recorder.events;

  StartRun();
  for (const int room : {3, 4, 5}) {
    GoToRoom(room);
    ClearRoom();
  }

  ASSERT_EQ(reports.size(), 2u) << "neither the entry nor the angel's room is reported";
  EXPECT_GT(reports[1].KillCount, reports[0].KillCount);
  EXPECT_EQ(reports[1].RoomCount, 4);
  EXPECT_EQ(reports[1].CoinCount, 7 * reports[1].KillCount);
  EXPECT_EQ(GameCurrencyManager::SessionCurrencyAmount(), 7 * PlayerLevelManager::KillsCount());
  EXPECT_THAT(reports[1].TimeSec, testing::AllOf(testing::Gt(0), testing::Lt(60)));
}

/// Runs with the configuration of a server on this machine, whose loot table would make every kill cost coins.
class PoisonedLoot : public testing::RunTest {
 protected:
  void SetUp() override {
    testing::SetFiles(dataFolder.Path(), {{"services.yaml", fmt::format(R"(
android: {{appName: game, publicKey: public, privateKey1: one, privateKey2: two, privateKey3: three}}
addresses: {{flight: "{}/flight"}}
)",
                                                                        server->Address())}});
    RunTest::SetUp();
    // The built-in tables, which the game needs, are there once it runs; the launch that serves them comes next.
    const std::string& builtIn = engine::Assets::Load<engine::TextAsset>("flight").Text();
    server->Answer("/flight",
                   std::regex_replace(builtIn, std::regex("Coins=[0-9]+;"), fmt::format("Coins={};", kPoisonedCoins)));
    Launch();
    RunUntilAnswered([] { return GlobalContext::Flight().IsParsingDownload(); });
  }

  /// Clears two rooms and the location, and answers what the run paid.
  float WinARun() {
    const float coins = GameCurrencyManager::CurrencyAmount();
    StartRun();
    for (const int room : {3, 4}) {
      GoToRoom(room);
      ClearRoom();
    }
    EXPECT_EQ(GameCurrencyManager::SessionCurrencyAmount(), kUsualCoinsPerKill * PlayerLevelManager::KillsCount());
    LocationManager::LoadSavedProgress(LocationManager::kLastRoom + 1, 0);
    GameStateManager::SetCurrentState(GameState::LocationComplete);
    RunSeconds(1);
    return GameCurrencyManager::CurrencyAmount() - coins;
  }

  std::optional<testing::LoopbackServer> server{std::in_place};
};

TEST_F(PoisonedLoot, NeverCostsCoinsNorDoesItsCopyWithTheServerGone) {
  for (const bool isServerGone : {false, true}) {
    SCOPED_TRACE(isServerGone ? "the stored copy" : "the download");
    if (isServerGone) {
      server.reset();
      logLines.clear();
      Launch();
      RunUntilAnswered();
    }
    // The tables in force are the poisoned ones: only the game's own read refuses them.
    ASSERT_EQ(GlobalContext::Flight().GetFlightValue("LootTable", "1", "Coins", std::string()), kPoisonedCoins);
    EXPECT_GT(WinARun(), 0);
    EXPECT_EQ(std::ranges::count_if(
                  logLines,
                  [](const std::string& line) {
                    return line.find("column Coins: -1000000000 is not a number between 0 and 1000000; 16 is used") !=
                           line.npos;
                  }),
              1)
        << "one warning for each launch's copy, in the row of the account's level";
  }
}

}  // namespace
}  // namespace Scripts
