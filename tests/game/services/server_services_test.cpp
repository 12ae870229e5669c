/*
 * Plays accounts, cloud saves, leaderboards, server time and credits against the loopback server,
 * and progression unlocks against tables filled by hand. A server test sets an answer, makes the
 * call, settles, and then compares both what the callback got and the forms that were sent.
 * `ForEachFailure` repeats a call for a server that is silent, refuses or sends garbage. Forms are
 * lists of pairs, so the order of their fields is compared as well.
 */
#include "engine/time/clock.h"
#include "framework/framework_events.h"
#include "framework/privacy_helper.h"
#include "framework/save/save_data_helper.h"
#include "game/services/service_test.h"
#include "services/accounts/br_authentication.h"
#include "services/accounts/br_multiplayer.h"
#include "services/leaderboards/leaderboard_helper.h"
#include "services/redeem_credit_helper.h"
#include "services/server_time_helper.h"
#include "services/unlocks/progression_helper.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using Brimsel::BrAuthentication;
using Brimsel::LeaderboardHelper;
using Brimsel::SaveDataHelper;

using ServerServices = ServerTest;

TEST_F(ServerServices, AnAccountIsMadeUsedForACloudSaveAndDeleted) {
  const std::string login = "/brimselAuthentication/loginWithUdid.php";
  const std::string fetch = "/brimselMultiplayer/getUserShareData.php";
  BrAuthentication& account = BrAuthentication::Instance();
  std::vector<std::string> answers;
  const auto note = [&](const auto& result) { answers.push_back(result.ToString()); };

  server.Answer("/brimselAuthentication/createWithUdid.php", Envelope(R"({"brUserId":"u1"})"));
  account.CreateWithUdid("device", "Ann", "data", note);
  // The flag is ignored; it is there so that `ForEachFailure` can call this too.
  const auto failToLogIn = [&](bool) {
    account.LoginWithUdid("device", [](const auto& result) { EXPECT_FALSE(result.isSuccess); });
    Settle();
    EXPECT_FALSE(account.IsLogin());
  };
  // The account's creation has to be answered before `ForEachFailure` shortens the time-out.
  Settle();
  ForEachFailure(login, failToLogIn);
  server.Answer(login, Envelope(R"({"brUserId":"u1","token":"s3cret"})"));
  // An id and a token are not enough: without the remaining fields the login counts as failed.
  failToLogIn(true);
  server.Answer(login, Envelope(R"({"brUserId":"u1","token":"s3cret","expire":9,"name":"Ann","userGlobalData":"g"})"));
  account.LoginWithUdid("device", note);
  // Asked again before the first login is answered; both callers get the full result.
  account.LoginWithUdid("device", note);
  Settle();
  // The result's text leaves out the token, though the reply holds one.
  const std::string loggedIn = "isSuccess=True,brUserId=u1,expire=9,name=Ann,userGlobalData=g";
  EXPECT_THAT(answers, ElementsAre("isSuccess=True,brUserId=u1,errorMessage=", loggedIn, loggedIn));

  SaveDataHelper& document = SaveDataHelper::Instance();
  document.UploadCloudSave();
  const auto download = [&] {
    // This start value tells a callback that never ran from one that got no save.
    std::string name = "unanswered";
    document.DownloadCloudSave([&](const auto& save) { name = save ? save->GetString("name", "") : "failed"; });
    Settle();
    return name;
  };
  // The save is JSON text within JSON, hence the escaped quotes; its entry `_name` is what
  // `GetString("name")` finds.
  server.Answer(fetch, Envelope(R"([{"api":"largedata","userDataS3":"{\"_name\":\"Ann\"}"}])"));
  EXPECT_EQ(download(), "Ann");
  ForEachFailure(fetch, [&](bool) { EXPECT_EQ(download(), "failed"); });
  account.DeleteWithUdid("device", {});
  Settle();
  EXPECT_FALSE(account.IsLogin());

  const Form credentials{{"appName", "game"}, {"udid", "device"}, {"password", "sesame"}};
  const Form session{{"appName", "game"}, {"brUserId", "u1"}, {"authToken", "s3cret"}, {"type", "p:saveData"}};
  const auto with = [](Form form, const Form& more) {
    form.insert(form.end(), more.begin(), more.end());
    return form;
  };
  EXPECT_THAT(FormsSentTo("/brimselAuthentication/createWithUdid.php"),
              ElementsAre(with(credentials, {{"name", "Ann"}, {"userGlobalData", "data"}})));
  EXPECT_THAT(FormsSentTo(login), Each(credentials));
  EXPECT_THAT(FormsSentTo("/brimselAuthentication/deleteWithUdid.php"), ElementsAre(credentials));
  // Serialized only now, after the downloads, so it would differ from the uploaded text if one of
  // them had changed the local save.
  EXPECT_THAT(FormsSentTo("/brimselMultiplayer/updateUserShareDataLarge.php"),
              ElementsAre(with(session, {{"userDataS3", document.Serialize()}})));
  EXPECT_THAT(FormsSentTo(fetch), Each(with(session, {{"getDataForbrUserId", "u1"}, {"isFriends", "1"}})));
}

TEST_F(ServerServices, AFailedAccountRequestIsAnsweredAsSuchAndLosesNothing) {
  BrAuthentication& account = BrAuthentication::Instance();
  SaveDataHelper& document = SaveDataHelper::Instance();
  document.SetString("name", "Ann");
  server.Answer("/brimselAuthentication/loginWithUdid.php",
                Envelope(R"({"brUserId":"u1","token":"s3cret","expire":9,"name":"Ann","userGlobalData":""})"));
  const auto logIn = [&] {
    account.LoginWithUdid("device", {});
    Settle();
    ASSERT_TRUE(account.IsLogin());
  };
  int failures = 0;
  const auto count = [&](const Brimsel::HttpRequestResult& result) {
    EXPECT_THAT(result.ToString(), Not(HasSubstr("s3cret")));
    failures += !result.isSuccess;
  };

  // There must be a session first, or the failures would have nothing to lose.
  logIn();
  ForEachFailure("/brimselAuthentication/createWithUdid.php", [&](bool) {
    account.CreateWithUdid("device", "Bob", "", count);
    Settle();
    EXPECT_EQ(account.UserId(), "u1");
  });
  const std::string upload = "/brimselMultiplayer/updateUserShareDataLarge.php";
  ForEachFailure(upload, [&](bool) {
    document.UploadCloudSave();
    Brimsel::BrMultiplayer::Instance().UpdateUserShareDataLarge("u1", account.AuthToken(), "{}", count);
    Settle();
    EXPECT_TRUE(account.IsLogin());
    EXPECT_EQ(document.GetString("name", ""), "Ann");
  });
  ForEachFailure("/brimselAuthentication/deleteWithUdid.php", [&](bool) {
    account.DeleteWithUdid("device", count);
    Settle();
    // Even a failed deletion ends the session on this device.
    EXPECT_FALSE(account.IsLogin());
    // The silent round leaves a time-out of 0.15 s behind, too tight for a login that is meant to
    // succeed. The next round needs that login to have an account to delete.
    Brimsel::HttpRequest::SetTimeOut(Brimsel::HttpRequest::REQUEST_TIME_OUT);
    logIn();
  });
  // Three kinds of request, each failing in three ways; `UploadCloudSave` takes no callback and
  // adds nothing.
  EXPECT_EQ(failures, 9);

  // Quits first, so that files written on the way out are searched too.
  Quit();
  for (const auto& [name, content] : ReadFiles(dataFolder.Path())) {
    // The settings file holds the password by design.
    if (name == "services.yaml") continue;
    EXPECT_THAT(content, Not(AnyOf(HasSubstr("s3cret"), HasSubstr("sesame"), HasSubstr("onetwothree")))) << name;
  }
}

TEST_F(ServerServices, AnUploadedScoreIsHeldToTheServersRangeAndBestsRunOutWithTheirWindow) {
  LeaderboardHelper& board = LeaderboardHelper::Instance();
  const auto upload = [&](std::int64_t score, double secondsLater) {
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(secondsLater));
    board.UploadScore("Ann;;;score=9\n", score, Brimsel::LeaderboardSortOrder::Descending, {{"hero", "scout"}}, 3);
    return std::vector{board.LocalAllTimeHighScore(), board.LocalWeeklyHighScore(), board.LocalDailyHighScore()};
  };
  constexpr std::int64_t kHuge = 5'000'000'000;
  upload(kHuge, 0);
  // Exactly one day later the daily best still stands; one second more and it gives way to the 5.
  EXPECT_THAT(upload(5, 86'400), Each(kHuge));
  EXPECT_THAT(upload(5, 1), ElementsAre(kHuge, kHuge, 5));
  // Now 7 days and 1 second after the first score, so the weekly best has run out. It becomes 4,
  // not the 5 of six days ago, because that 5 never displaced the weekly best and was not kept for
  // it.
  EXPECT_THAT(upload(4, 6 * 86'400), ElementsAre(kHuge, 4, 4));
  Settle();
  // The score is cut to the largest signed 32-bit number, while the local best keeps all
  // 5,000,000,000. The name loses its `;;;` and line break, which part fields and lines in the
  // lists of scores.
  EXPECT_THAT(FormsSentTo("/brimselLeaderboards/addScore.php"), Contains(Form{{"appName", "game"},
                                                                              {"isSandbox", "0"},
                                                                              {"uid", Udid()},
                                                                              {"stageNum", "3"},
                                                                              {"name", "Annscore=9"},
                                                                              {"score", "2147483647"},
                                                                              {"order", "desc"},
                                                                              {"tag", R"({"hero":"scout"})"}}));
}

TEST_F(ServerServices, AListOfScoresIsReadAsFarAsItMakesSense) {
  const std::string path = "/brimselLeaderboards/getAllTimeScoresByStageNum.php";
  LeaderboardHelper& board = LeaderboardHelper::Instance();
  std::string names;
  const auto note = [&](const Brimsel::LeaderboardDataList& list, const std::string& error) {
    names = error.empty() ? "" : "failed";
    for (const auto& entry : list.Descending().dataList) names += fmt::format("{}{} ", entry.name, entry.score);
  };
  ForEachFailure(path, [&](bool isGarbage) {
    board.DownloadAllTimeScores(note, 3);
    Settle();
    // Garbage has no readable line and gives an empty list without an error; silence and a 503
    // give an error.
    EXPECT_EQ(names, isGarbage ? "" : "failed");
  });
  // Fields may come in any order and a tag may be empty, but a line without a tag is dropped.
  // `12=3` is read as 123. Reading ends at the stage `x`, so E is missing although its own line is
  // sound.
  server.Answer(path,
                "stageNum=3;;;name=A;;;score=5;;;tag={}\nstageNum=3;;;name=NoTag;;;score=7\n"
                "tag=;;;score=12=3;;;name=B;;;stageNum=3\nstageNum=3;;;name=C;;;score=5;;;tag={\"a\":1}\n"
                "stageNum=x;;;name=D;;;score=1;;;tag={}\nstageNum=3;;;name=E;;;score=1;;;tag={}\n");
  board.DownloadAllTimeScores(note, 3);
  board.DownloadDailyScores({});
  board.DownloadWeeklyScores({});
  Settle();
  EXPECT_EQ(names, "B123 A5 C5 ");
  EXPECT_THAT(FormsSentTo(path),
              Each(ElementsAre(Key("appName"), Key("isSandbox"), Key("uid"), Pair("stageNum", "3"))));
  // Three fields rather than four: no stage was given, so none is sent.
  EXPECT_THAT(FormsSentTo("/brimselLeaderboards/getDailyScores.php"), ElementsAre(SizeIs(3)));
  EXPECT_THAT(FormsSentTo("/brimselLeaderboards/getWeeklyScores.php"), ElementsAre(SizeIs(3)));
}

TEST_F(ServerServices, CallersWaitForTheServersTimeWhichThenRunsOnRealTime) {
  const std::string path = "/brimselPlatform/getServersideTimestamp.php";
  Brimsel::ServerTimeHelper& time = Brimsel::ServerTimeHelper::Instance();
  int calls = 0;
  const auto ask = [&](bool) {
    time.GetServerTime([&] { ++calls; });
    Settle();
  };
  ForEachFailure(path, ask);
  // Callers are not told of a failure; they stay waiting.
  EXPECT_EQ(calls, 0);
  server.Answer(path, "timestamp=;;;timestamp=1000;;;");
  ask(true);
  ask(true);
  // The first good answer serves the three who were waiting and its own caller, and the last call
  // makes five.
  EXPECT_EQ(calls, 5);
  engine::Clock::Advance(engine::TimeSpan::FromDays(1));
  RunSeconds(2.7f);
  // The day added to the game's clock has no effect, and of the 2.7 seconds run only the whole
  // ones count: 1000 + 2.
  EXPECT_EQ(time.ServerDateTime(), engine::DateTime::UnixEpoch() + engine::TimeSpan::FromSeconds(1002));
  EXPECT_THAT(FormsSentTo(path + "?format=unixstamp"), AllOf(SizeIs(5), Each(IsEmpty())));
}

TEST_F(ServerServices, OnlyThisDevicesUnclaimedCreditsAreRedeemed) {
  const std::string path = "/brimselPlatform2/redeemCredits.php";
  const auto redeem = [this] {
    std::string credits;
    Brimsel::RedeemCreditHelper::Instance().GetRedeemCredit(
        [&](const std::string& type, int amount, const std::string&) {
          credits += fmt::format("{}:{} ", type, amount);
        });
    Settle();
    return credits;
  };
  // Ends in a comma, so something must follow the last credit in the list; below, that is the 7,
  // which is no object.
  const auto credit = [](const std::string& uid, int claimed, const char* type) {
    return fmt::format(R"({{"appName":"game","uid":"{}","claimed":{},"type":"{}","amount":5,"metaData":""}},)", uid,
                       claimed, type);
  };
  // Silence and a 503 are answered by one call with no type and an amount of 0, garbage by no
  // call.
  ForEachFailure(path, [&](bool isGarbage) { EXPECT_EQ(redeem(), isGarbage ? "" : ":0 "); });
  server.Answer(path, Envelope("[" + credit("other", 0, "a") + credit(Udid(), 1, "b") + credit(Udid(), 0, "gems") +
                               credit(Udid(), 0, "OptOut") + "7]"));
  // Another device's credit and the claimed one are passed over. `OptOut` is handed on like any
  // credit and opts the player out as well.
  EXPECT_EQ(redeem(), "gems:5 OptOut:5 :0 ");
  EXPECT_TRUE(Brimsel::PrivacyHelper::Instance().IsOptOut());
  EXPECT_EQ(driver.TextOf("Alert/Message"), "You are now opted out!");
  EXPECT_THAT(FormsSentTo(path), Each(Form{{"appName", "game"}, {"uid", Udid()}}));
}

using Unlocks = ServiceTest;

TEST_F(Unlocks, FollowTheirCountersAndEachNewTable) {
  Brimsel::ProgressionHelper& unlocks = Brimsel::ProgressionHelper::Instance();
  const auto download = [](const std::vector<std::string>& rows) {
    Brimsel::FlightTableMap& tables = Brimsel::GlobalContext::Flight().FlightData();
    // With no rows the table stays absent, which is not the same as an empty one.
    tables.erase("ProgressionUnlocks");
    for (const std::string& row : rows) {
      tables.try_emplace("ProgressionUnlocks", "ProgressionUnlocks", "pk_Id").first->second.AddData(row);
    }
    Brimsel::EventCenter::PostEvent<Brimsel::OnFlightDownloadedEvent>();
  };
  const auto item = [](int id, int value) {
    return fmt::format("pk_Id={0};unlockType=7;unlockValue={1};itemType=1;itemId={0};displayName=n;assetName=a;", id,
                       value);
  };
  download({item(1, 3), item(2, 0), item(3, 4)});
  unlocks.SetProgress(7, 2);
  // At a count of 2, item 1 still needs 3; an item that is in no table is not unlocked.
  EXPECT_FALSE(unlocks.IsUnlocked(1, 1) || unlocks.IsUnlocked(9, 9));
  unlocks.IncreaseProgress(7);
  download({});
  using Brimsel::UnlockableItem;
  // The count is now 3, and the download without a table has left the earlier items in force.
  EXPECT_THAT(unlocks.GetAllUnlockedItems(7),
              ElementsAre(Field(&UnlockableItem::itemId, 1), Field(&UnlockableItem::itemId, 2)));
  EXPECT_EQ(SaveDataHelper::Instance().GetInt("Brimsel_Progression_PROGRESS_7", 0), 3);
  download({"pk_Id=0;unlockType=7;", item(2, 0)});
  // The first row lacks most of its fields, and with it in the table not even item 2 is listed,
  // which needs a count of 0.
  EXPECT_THAT(unlocks.GetAllUnlockedItems(7), IsEmpty());
}

}  // namespace
}  // namespace testing
