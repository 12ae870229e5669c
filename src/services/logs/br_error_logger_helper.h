#pragma once

#include <deque>
#include <string>
#include <vector>

#include "framework/requests/http_request.h"
#include "framework/save/save_keys.h"
#include "framework/singleton.h"
#include "services/logs/log_cache.h"

namespace Brimsel {

/// Reports errors to the publisher, one request at a time. A description that was sent is not sent again by the same
/// build, in this launch or a later one; reports that still wait are lost when the game ends.
class BrErrorLoggerHelper : public Singleton<BrErrorLoggerHelper> {
 public:
  static constexpr char FILE_NAME[] = "brError.sav";

  void Log(const std::string& description, const std::string& additionalInfo);
  /// Sends the oldest waiting report, unless one is under way.
  void SendQueuedLogs();
  static HttpRequest::Parameters GenerateParameter(const std::string& description, const std::string& additionalInfo);

  bool IsVersionMismatched() const { return cache.IsVersionMismatched(); }
  void LoadFromCache() { cachedErrors = cache.Load<Error>(); }
  void ClearCache();
  void Save() const { cache.Save(cachedErrors); }

 private:
  struct Error {
    std::string description;
    std::string additionalInfo;

    void Describe(engine::Fields& fields);
  };

  void Initialize() override;
  void OnLogFinished(bool isSuccess, const std::string& result, const std::string& error);

  LogCache cache{"BrErrorLoggerHelper", FILE_NAME, SaveKeys::BR_ERROR_LOGGER_VERSION};
  std::vector<Error> cachedErrors;
  std::deque<Error> queuedLogs;
  bool isSending = false;
};

}  // namespace Brimsel
