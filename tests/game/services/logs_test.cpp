/*
 * Covers the three log channels to the server: crashes, errors and session lines. The tests log
 * something, let the server fail in several ways, and then read the forms it received to see what
 * was repeated, what was held back and in which order. Together they pin down that an entry stays
 * queued until it is delivered, and that opting out silences all three.
 */
#include "device/crash_logger_plugin.h"
#include "device/plugins.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "framework/privacy_helper.h"
#include "game/services/service_test.h"
#include "services/logs/br_error_logger_helper.h"
#include "services/logs/br_logs_helper.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using Brimsel::BrErrorLoggerHelper;
using Brimsel::BrLogsHelper;

constexpr char kCrashPath[] = "/brimselPlatform/submitCrashLog.php";
constexpr char kErrorPath[] = "/brimselPlatform/submitErrorLog.php";
constexpr char kSessionPath[] = "/logs/brimselPlatform/logToSql.php";

using Logs = ServerTest;

const std::vector<std::string>& CrashQueue() { return engine::State<device::CrashLoggerPlugin>().Queue(); }

TEST_F(Logs, ACaughtFailureStaysQueuedUntilItsUploadSucceeds) {
  // The repeated failure is queued once, so three throws leave two entries. The name given to
  // Guarded becomes the prefix "Frame: ".
  for (const char* what : {"first", "first", "second"})
    engine::Guarded("Frame", [=] { throw std::runtime_error(what); });
  TakeErrors();
  ForEachFailure(kCrashPath, [this](bool isGarbage) {
    Restart();
    if (isGarbage) return;
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("> BrCrashLoggerBridge.OnLogFinished: errorCode=")));
    // Hands in a crash that is still waiting; the queue must neither grow nor change its order.
    device::Plugins::SendMessage("OnSendCrashLog", "Frame: first");
    Settle();
    EXPECT_THAT(CrashQueue(), ElementsAre("Frame: first", "Frame: second"));
  });
  // The last answer was a success, since the body of this reply is never read.
  Settle();
  EXPECT_THAT(CrashQueue(), IsEmpty());
  const std::vector<Form> forms = FormsSentTo(kCrashPath);
  ASSERT_THAT(forms, SizeIs(4));
  EXPECT_EQ(forms.back(), (Form{{"appName", "game"}, {"crashLog", "buildVersion=1.0.0; description=Frame: second"}}));
}

TEST_F(Logs, AnErrorIsReportedOnceForEachBuildAndInOrder) {
  BrErrorLoggerHelper::Instance().Log("first", "x");
  Settle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error=404:")));
  // Until now the server had no answer for this path and replied 404, so "first" is still waiting
  // and has to go out again before "second".
  server.Answer(kErrorPath, "");
  BrErrorLoggerHelper::Instance().Log("second", "y");
  Settle();
  Restart();
  // Same build and same description, so this is dropped even though the info differs; "again" is
  // absent from the expected forms.
  BrErrorLoggerHelper::Instance().Log("first", "again");
  // Makes the next launch look like one after an update, which forgets what was already reported.
  // Only then is "first" sent anew, with "z".
  engine::Preferences::SetString(Brimsel::SaveKeys::BR_ERROR_LOGGER_VERSION, "0.9");
  Settle();
  Restart();
  BrErrorLoggerHelper::Instance().Log("first", "z");
  Settle();

  const auto report = [](const char* description, const std::string& info) {
    return ElementsAre(
        Pair("appName", "game"), Pair("errorDescription", description),
        Pair("additionalInfo", MatchesRegex(info + ",Device ID=" + Udid() + ",Device Model=.*,ApkDate=1.0.0")),
        Pair("version", "1.0.0"));
  };
  EXPECT_THAT(FormsSentTo(kErrorPath),
              ElementsAre(report("first", "x"), report("first", "x"), report("second", "y"), report("first", "z")));
}

TEST_F(Logs, AnErrorReportWaitsOutAFailingServer) {
  BrErrorLoggerHelper& errors = BrErrorLoggerHelper::Instance();
  int logged = 0;
  ForEachFailure(kErrorPath, [&](bool isGarbage) {
    errors.Log(std::to_string(++logged), "");
    Settle();
    // The body of this reply is never read, so garbage is a success.
    EXPECT_THAT(TakeErrors(), SizeIs(isGarbage ? 0 : 1));
  });
  const auto report = [](const char* description) { return Contains(Pair("errorDescription", description)); };
  // Errors go out one at a time. The first is tried in all three rounds and accepted in the last,
  // whereupon 2 and 3, which were waiting behind it, follow at once.
  EXPECT_THAT(FormsSentTo(kErrorPath), ElementsAre(report("1"), report("1"), report("1"), report("2"), report("3")));
}

TEST_F(Logs, SessionLinesWaitAcrossLaunchesAndCannotForgeFields) {
  BrLogsHelper::Instance().LogEventAsync("Level Up", "Game Flow",
                                         Brimsel::HttpRequest::Parameters{{"Stage", "1 2"}, {"Name", "a; ;;admin=1;"}});
  BrLogsHelper::Instance().LogEventAsync("Quit", "Menu");
  Settle();
  ForEachFailure(kSessionPath, [this](bool) { Restart(); });
  EXPECT_THAT(TakeErrors(), SizeIs(3));

  const std::vector<Form> forms = FormsSentTo(kSessionPath);
  ASSERT_THAT(forms, SizeIs(5));
  // The line as sent is lower case without spaces, with a running logid at its end. The quit line
  // comes after it, as the last form.
  EXPECT_EQ(forms[3],
            (Form{{"appName", "game"},
                  {"uid", Udid()},
                  {"version", "1.0.0"},
                  {"log", "event_category=gameflow;;;event_name=levelup;;;stage=12;;;name=aadmin=1;;;logid=1"},
                  {"flight", "0"}}));
  EXPECT_THAT(forms[4], Contains(Pair("log", "event_category=menu;;;event_name=quit")));
  Quit();
  // With every line delivered, no file of waiting lines may remain in the data folder after
  // quitting.
  EXPECT_FALSE(ReadFiles(dataFolder.Path()).contains(BrLogsHelper::FILE_NAME));
}

TEST_F(Logs, NothingIsSentForAPlayerWhoOptedOut) {
  Brimsel::PrivacyHelper::Instance().SetIsOptOut(true);
  device::Plugins::SendMessage("OnSendCrashLog", "crash");
  BrErrorLoggerHelper::Instance().Log("error", "");
  BrLogsHelper::Instance().LogEventAsync("Quit", "Menu");
  Settle();
  // The paths are the ones that received forms in the tests above, so an empty list here comes
  // from the opt-out.
  for (const char* path : {kCrashPath, kErrorPath, kSessionPath}) EXPECT_THAT(FormsSentTo(path), IsEmpty());
}

}  // namespace
}  // namespace testing
