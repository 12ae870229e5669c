#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "engine/net/http.h"
#include "game/services/service_test.h"
#include "services/leaderboards/leaderboard_helper.h"
#include "services/prompts/app_update_helper.h"
#include "services/server_time_helper.h"

namespace testing {
namespace {

using Brimsel::AppUpdateHelper;
using Brimsel::LeaderboardHelper;
using Brimsel::ServerTimeHelper;
using Answer = std::optional<std::string>;

/// The most that a reply may hold: so much that even the quickest reader takes longer than the frames that take it in.
constexpr std::size_t kReplyBytes = 16 << 20;

/// As many copies of `line` as fit in `kReplyBytes` before `last`.
std::string ManyLines(std::string_view line, std::string_view last) {
  std::string reply;
  while (reply.size() + line.size() + last.size() <= kReplyBytes) reply += line;
  return reply + std::string(last);
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// A service that answers in lines and fields, with a reply of many short lines that is long to read.
struct TextService {
  const char* name;
  std::string path;
  std::string reply;
  /// Asks the service, and sets the answer when it comes.
  std::function<void(Answer&)> ask;
  std::string answer;
  /// What the service's reader makes of the reply.
  std::function<void(const std::string&)> read;
};

const TextService kServices[] = {
    {"server time", "/brimselPlatform/getServersideTimestamp.php", ManyLines("timestamp=\n", "timestamp=1000;;;"),
     [](Answer& answer) {
       ServerTimeHelper::Instance().GetServerTime(
           [&] { answer = std::to_string(ServerTimeHelper::Instance().ServerTimestamp()); });
     },
     "1000", [](const std::string& reply) { ServerTimeHelper::ReadTimestamp(reply); }},
    {"app update", "/brimselFlights/getData.php",
     ManyLines("x\n",
               "dataType=applications;;;dataValue=key=game;latestBuild=1.0;isOptional=0;showUpdate=1;"
               "lowestSupportedSystemVersion=21;optionalReminderInterval=2"),
     [](Answer& answer) { AppUpdateHelper::Instance().CheckAppUpdate([&] { answer = "done"; }); }, "done",
     [](const std::string& reply) { AppUpdateHelper::FindOwnLine(reply, "game"); }},
    {"leaderboard", "/brimselLeaderboards/getAllTimeScoresByStageNum.php",
     ManyLines("x\n", "stageNum=3;;;name=A;;;score=5;;;tag={}"),
     [](Answer& answer) {
       LeaderboardHelper::Instance().DownloadAllTimeScores(
           [&](const Brimsel::LeaderboardDataList& list, const std::string&) {
             answer = fmt::format("{} scores", list.dataList.size());
           },
           3);
     },
     "1 scores", [](const std::string& reply) { LeaderboardHelper::ParseLeaderboardScores(reply, false); }},
};

using TextReplies = ServerTest;

TEST_F(TextReplies, NoFrameWaitsWhileALargeReplyIsRead) {
  for (const TextService& service : kServices) {
    SCOPED_TRACE(service.name);
    const auto start = std::chrono::steady_clock::now();
    service.read(service.reply);
    const double readSeconds = Seconds(start);

    server.Answer(service.path, service.reply);
    Answer answer;
    service.ask(answer);
    double longestFrame = 0;
    while (!answer || engine::Http::PendingCount() > 0) {
      const auto frameStart = std::chrono::steady_clock::now();
      RunFrames(1);
      longestFrame = std::max(longestFrame, Seconds(frameStart));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answer, service.answer);
    EXPECT_LT(longestFrame, readSeconds / 3)
        << fmt::format("{} bytes read in {:.3f} s", service.reply.size(), readSeconds);
  }
}

}  // namespace
}  // namespace testing
