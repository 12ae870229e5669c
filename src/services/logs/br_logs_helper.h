#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/requests/http_request.h"
#include "framework/save/save_keys.h"
#include "framework/singleton.h"
#include "services/logs/log_cache.h"

namespace Brimsel {

/// Sends the lines of a session's log to the publisher, one request at a time. A line stays in the cache, across
/// launches, until the server has it.
class BrLogsHelper : public Singleton<BrLogsHelper> {
 public:
  static constexpr char FILE_NAME[] = "brSessionLogsv2.sav";

  /// Only a line with parameters is numbered.
  void LogEventAsync(const std::string& eventName, const std::string& eventCategory,
                     std::optional<HttpRequest::Parameters> parameters = {});
  void SendRequestLog(const std::string& log);
  /// Sends the oldest cached line, unless one is under way.
  void SendQueuedLogs();

  static std::string ConvertToString(const HttpRequest::Parameters& parameters);
  static HttpRequest::Parameters GenerateParameter(const std::string& log);

  bool IsVersionMismatched() const { return cache.IsVersionMismatched(); }
  void LoadFromCache() { cachedLogs = cache.Load<LogData>(); }
  void ClearCache();
  void Save() const { cache.Save(cachedLogs); }

 private:
  struct LogData {
    std::string log;

    void Describe(engine::Fields& fields) { fields.Required("log", log); }
  };

  void Initialize() override;
  void LoadDefaults();
  void IncreaseLogId();
  void OnLogFinished(bool isSuccess, const std::string& result, const std::string& error);

  LogCache cache{"BrLogsHelper", FILE_NAME, SaveKeys::BR_LOGS_VERSION};
  std::vector<LogData> cachedLogs;
  bool isSending = false;
  int logId = 0;
};

}  // namespace Brimsel
