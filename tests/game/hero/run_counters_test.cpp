#include "core/currency/game_currency_manager.h"
#include "framework/global_context.h"
#include "game/event_recorder.h"
#include "game/run_test.h"

namespace Scripts {
namespace {

using RunCounters = testing::RunTest;

TEST_F(RunCounters, AFoughtRoomPaysForItsOwnKillsAndIsReported) {
  // A new account, of level 0, reads the row after its own.
  Brimsel::GlobalContext::Flight().FlightData().at("LootTable").AddData("pk_Id=1;Coins=7;");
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

}  // namespace
}  // namespace Scripts
