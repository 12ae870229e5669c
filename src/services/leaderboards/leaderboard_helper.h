#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/global_context.h"
#include "framework/requests/http_request.h"
#include "framework/singleton.h"
#include "services/leaderboards/leaderboard_data_list.h"

namespace Brimsel {

enum class LeaderboardSortOrder { Ascending, Descending };

/// Uploads and downloads scores, and keeps the player's own bests in the save document. The day and the week of those
/// bests begin with the first upload after the last one ran out.
class LeaderboardHelper : public Singleton<LeaderboardHelper> {
 public:
  /// Gets the list, and an error that is empty on success.
  using OnScoresDownloadedCallback = engine::Listener<const LeaderboardDataList&, const std::string&>;

  void UploadScore(const std::string& name, std::int64_t score, LeaderboardSortOrder sortOrder,
                   const HttpRequest::Parameters& metaData, int stageNumber);
  // Each replaces the callback of an earlier download of its kind.
  void DownloadAllTimeScores(OnScoresDownloadedCallback callback, int stageNumber);
  void DownloadDailyScores(OnScoresDownloadedCallback callback);
  void DownloadWeeklyScores(OnScoresDownloadedCallback callback);

  std::int64_t LocalAllTimeHighScore() const;
  void SetLocalAllTimeHighScore(std::int64_t score);
  std::int64_t LocalDailyHighScore() const;
  void SetLocalDailyHighScore(std::int64_t score);
  std::int64_t LocalWeeklyHighScore() const;
  void SetLocalWeeklyHighScore(std::int64_t score);
  void RefreshLocalData();
  void SaveToLocal(std::int64_t score);

  HttpRequest::Parameters GenerateBaseInformation() const;

  /// A list of scores as it was read, and the errors that reading it logs.
  struct ReadList {
    LeaderboardDataList list;
    std::vector<std::string> errors;
  };
  /// Passes over an incomplete line, and stops at a number that is none. It touches nothing of the game, and so is
  /// read off the main thread: it logs nothing, and keeps the errors only when `isLogging`, for the answer to log.
  static ReadList ParseLeaderboardScores(const std::string& result, bool isLogging);

 private:
  /// Sends to one of the service's scripts; the reply is read as `HttpRequest::Request` reads it with `reply`.
  template <class... Reply>
  void Send(const std::string& script, const HttpRequest::Parameters& fields, Reply... reply) const;

  PlatformData platform = GlobalContext::Environment().Android();
  OnScoresDownloadedCallback allTimeCallback;
  OnScoresDownloadedCallback dailyCallback;
  OnScoresDownloadedCallback weeklyCallback;
};

}  // namespace Brimsel
