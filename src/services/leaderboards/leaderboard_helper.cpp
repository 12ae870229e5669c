/*
 * Uploads scores, downloads score lists and keeps the player's best scores for all time, the day
 * and the week in the save document. An upload updates the local records before it sends, so they
 * do not depend on the outcome of the request. Each kind of download keeps its callback in a
 * member of its own. The reply is parsed off the main thread by ReadScores, and the handler from
 * AnswerTo then logs the gathered errors and calls back. Send puts the shared fields in front of
 * those of the request.
 */
#include "services/leaderboards/leaderboard_helper.h"

#include <algorithm>
#include <limits>

#include "engine/time/clock.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_data_helper.h"
#include "framework/save/save_keys.h"
#include "services/field_separator.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "Leaderboard";
constexpr char APP_NAME_KEY[] = "appName";
constexpr char IS_SANDBOX_KEY[] = "isSandbox";
constexpr char UDID_KEY[] = "uid";
constexpr char STAGE_NUM_KEY[] = "stageNum";
constexpr char NAME_KEY[] = "name";
constexpr char SCORE_KEY[] = "score";
constexpr char ORDER_KEY[] = "order";
constexpr char SCORE_DATE_KEY[] = "scoreDate";
constexpr char TAG_KEY[] = "tag";

constexpr std::int64_t kSecondsPerDay = 86'400;
// A score of 3,000,000,000 is sent as 2,147,483,647; the local records keep the full number.
constexpr std::int64_t kHighestSentScore = std::numeric_limits<int>::max();

SaveDataHelper& Document() { return SaveDataHelper::Instance(); }

// A window is a length of time from its stored start, not a calendar day or week. With 86,400
// seconds and a start at 1,000, the best score is kept up to 87,400 and reset at 87,401. With no
// start stored, the elapsed time counts from 1970, so the first call opens a window.
void RefreshWindow(std::string_view name, std::int64_t seconds, std::string_view startKey, std::string_view bestKey) {
  const std::int64_t now = (engine::Clock::Now() - engine::DateTime::UnixEpoch()).ticks / engine::kTicksPerSecond;
  const std::int64_t elapsed = now - Document().GetLong(startKey, 0);
  BrDebug::DebugFormat(TAG, "{0} elapsed = {1}", name, elapsed);
  if (elapsed <= seconds) return;
  BrDebug::DebugFormat(TAG, "reset {0}", name);
  Document().SetLong(bestKey, 0);
  Document().SetLong(startKey, now);
}

/// The fields of one line, before their numbers are read.
struct LeaderboardDataBuffer {
  explicit LeaderboardDataBuffer(const std::string& line) {
    for (const std::string& field : engine::Split(line, kFieldSeparator)) {
      // For "score=120" the key is "score" and the value "120". A field without an equals sign is
      // all key and has an empty value.
      const std::string key = field.substr(0, field.find('='));
      const std::string value = engine::ReplaceAll(field.substr(key.size()), "=", "");
      if (key == STAGE_NUM_KEY) stageNum += value;
      if (key == NAME_KEY) name += value;
      if (key == SCORE_KEY) score += value;
      if (key == SCORE_DATE_KEY) scoreDate += value;
      // An empty tag counts as an empty map. Text that is not JSON leaves a default node, and
      // ParseLeaderboardScores drops a line whose node is not a map.
      if (key == TAG_KEY) metaData = engine::Json::TryParse(value.empty() ? "{}" : value).value_or(engine::Node());
    }
  }

  std::string stageNum;
  std::string name;
  std::string score;
  std::string scoreDate;
  engine::Node metaData;
};

/// Reads a list of scores off the main thread, keeping what it would log in a build that logs it.
auto ReadScores() {
  // The build type is read here, when the request is made, and copied into the lambda, so the
  // parsing itself does not have to ask GlobalContext.
  return [isLogging = GlobalContext::Environment().IsDebugBuild()](const std::string& result) {
    return LeaderboardHelper::ParseLeaderboardScores(result, isLogging);
  };
}

/// Answers whichever callback `slot` holds when the reply comes.
HttpRequest::TextCallback<LeaderboardHelper::ReadList> AnswerTo(
    const LeaderboardHelper::OnScoresDownloadedCallback& slot) {
  // The slot is captured by reference and has to outlive the request. The download methods pass
  // members of the helper.
  return [&slot](bool isSuccess, TextReply<LeaderboardHelper::ReadList>& result, const std::string& error) {
    if (!isSuccess) {
      BrDebug::LogErrorFormat(TAG, "Leaderboard download failed, result = {0}, error = {1}",
                              ResultParser::WithoutToken(result), error);
    }
    for (const std::string& line : result.Read().errors) BrDebug::LogErrorFormat(TAG, "{0}", line);
    // A copy, because the callback may start another download.
    const LeaderboardHelper::OnScoresDownloadedCallback callback = slot;
    // A failed download comes here too, so the caller is answered either way and can tell a
    // failure by the error text.
    callback(result.Read().list, error);
  };
}

}  // namespace

void LeaderboardHelper::UploadScore(const std::string& name, std::int64_t score, LeaderboardSortOrder sortOrder,
                                    const HttpRequest::Parameters& metaData, int stageNumber) {
  // Expired records have to be reset before the score is compared. In the other order, a 300 would
  // lose to yesterday's 500, and the reset would then leave 0 instead of 300.
  RefreshLocalData();
  SaveToLocal(score);
  // Name and tag go through AsFieldValue, so that no separator or line break inside them can end a
  // field early. The callback is empty: nothing here waits for the reply.
  Send("addScore.php",
       {{STAGE_NUM_KEY, std::to_string(stageNumber)},
        {NAME_KEY, AsFieldValue(name)},
        {SCORE_KEY, std::to_string(std::min(score, kHighestSentScore))},
        {ORDER_KEY, sortOrder == LeaderboardSortOrder::Ascending ? "asc" : "desc"},
        {TAG_KEY, AsFieldValue(engine::Json::WriteObject(metaData))}},
       HttpRequest::HttpResponseCallback{});
}

void LeaderboardHelper::DownloadAllTimeScores(OnScoresDownloadedCallback callback, int stageNumber) {
  // Stored before the request is sent, because the reply looks for its callback in this member.
  allTimeCallback = std::move(callback);
  Send("getAllTimeScoresByStageNum.php", {{STAGE_NUM_KEY, std::to_string(stageNumber)}}, ReadScores(),
       AnswerTo(allTimeCallback));
}

void LeaderboardHelper::DownloadDailyScores(OnScoresDownloadedCallback callback) {
  dailyCallback = std::move(callback);
  Send("getDailyScores.php", {}, ReadScores(), AnswerTo(dailyCallback));
}

void LeaderboardHelper::DownloadWeeklyScores(OnScoresDownloadedCallback callback) {
  weeklyCallback = std::move(callback);
  Send("getWeeklyScores.php", {}, ReadScores(), AnswerTo(weeklyCallback));
}

std::int64_t LeaderboardHelper::LocalAllTimeHighScore() const {
  return Document().GetLong(SaveKeys::LEADERBOARD_ALLTIME_HIGH_SCORE, 0);
}

void LeaderboardHelper::SetLocalAllTimeHighScore(std::int64_t score) {
  Document().SetLong(SaveKeys::LEADERBOARD_ALLTIME_HIGH_SCORE, score);
}

std::int64_t LeaderboardHelper::LocalDailyHighScore() const {
  return Document().GetLong(SaveKeys::LEADERBOARD_DAILY_HIGH_SCORE, 0);
}

void LeaderboardHelper::SetLocalDailyHighScore(std::int64_t score) {
  Document().SetLong(SaveKeys::LEADERBOARD_DAILY_HIGH_SCORE, score);
}

std::int64_t LeaderboardHelper::LocalWeeklyHighScore() const {
  return Document().GetLong(SaveKeys::LEADERBOARD_WEEKLY_HIGH_SCORE, 0);
}

void LeaderboardHelper::SetLocalWeeklyHighScore(std::int64_t score) {
  Document().SetLong(SaveKeys::LEADERBOARD_WEEKLY_HIGH_SCORE, score);
}

// Each window has its own start and its own best score, so a new day leaves the weekly record
// alone.
void LeaderboardHelper::RefreshLocalData() {
  RefreshWindow("daily", kSecondsPerDay, SaveKeys::LEADERBOARD_DAILY_REFRESH_TIME,
                SaveKeys::LEADERBOARD_DAILY_HIGH_SCORE);
  RefreshWindow("weekly", 7 * kSecondsPerDay, SaveKeys::LEADERBOARD_WEEKLY_REFRESH_TIME,
                SaveKeys::LEADERBOARD_WEEKLY_HIGH_SCORE);
}

void LeaderboardHelper::SaveToLocal(std::int64_t score) {
  BrDebug::DebugFormat(TAG, "SaveToLocal, score = {0}, allTimeHigh = {1}, dailyHigh = {2}, weeklyHigh = {3}", score,
                       LocalAllTimeHighScore(), LocalDailyHighScore(), LocalWeeklyHighScore());
  // An equal score writes nothing. A missing record reads as 0, so a score of 0 or less does not
  // create one.
  if (LocalAllTimeHighScore() < score) SetLocalAllTimeHighScore(score);
  if (LocalDailyHighScore() < score) SetLocalDailyHighScore(score);
  if (LocalWeeklyHighScore() < score) SetLocalWeeklyHighScore(score);
}

HttpRequest::Parameters LeaderboardHelper::GenerateBaseInformation() const {
  return {{APP_NAME_KEY, platform.appName},
          {IS_SANDBOX_KEY, GlobalContext::Environment().IsDebugBuild() ? "1" : "0"},
          {UDID_KEY, ApplicationInfo::Udid()}};
}

// Bad data is handled in two ways. A line without a score, or whose tag is not a map, is skipped
// and reading goes on. A number that cannot be read ends the reading, and the entries before it
// are kept: if the second of three lines has the score "abc", the list holds just the first.
LeaderboardHelper::ReadList LeaderboardHelper::ParseLeaderboardScores(const std::string& result, bool isLogging) {
  ReadList read;
  const auto keep = [&]<class... Args>(fmt::format_string<Args...> format, Args&&... args) {
    // Messages are collected instead of logged, since this may run off the main thread; the
    // handler from AnswerTo logs them later. Without logging, the text is not even formatted.
    if (isLogging) read.errors.push_back(fmt::format(format, std::forward<Args>(args)...));
  };
  try {
    for (const std::string& line : engine::Split(result, '\n')) {
      const LeaderboardDataBuffer buffer(line);
      if (buffer.score.empty() || !buffer.metaData.IsMap()) {
        keep("Invalid leaderboard data, raw data = {0}", ResultParser::WithoutToken(line));
        continue;
      }
      const int stageNum = ParseApi::ParseObject<int>(buffer.stageNum);
      const auto score = ParseApi::ParseObject<std::int64_t>(buffer.score);
      read.list.dataList.push_back({stageNum, buffer.name, score, buffer.scoreDate, buffer.metaData});
    }
  } catch (const ParseError& failure) {
    keep("Leaderboard parse failed, result = {0}, error = {1}", ResultParser::WithoutToken(result), failure.what());
  }
  return read;
}

// The pack lets one method serve both kinds of request: an upload passes a single response
// callback, a download passes a parser and the callback for the parsed list.
template <class... Reply>
void LeaderboardHelper::Send(const std::string& script, const HttpRequest::Parameters& fields, Reply... reply) const {
  HttpRequest::Parameters parameters = GenerateBaseInformation();
  parameters.insert(parameters.end(), fields.begin(), fields.end());
  const std::string& server = GlobalContext::Environment().Addresses().platformServer;
  HttpRequest::Request(HttpRequest::AddressOn(server, "/brimselLeaderboards/" + script), parameters, platform,
                       std::move(reply)...);
}

}  // namespace Brimsel
