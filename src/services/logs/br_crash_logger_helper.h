#pragma once

#include <map>
#include <string>

#include "framework/requests/http_request.h"
#include "framework/singleton.h"

namespace Brimsel {

/// Uploads crash descriptions, each at most once in a launch.
class BrCrashLoggerHelper : public Singleton<BrCrashLoggerHelper> {
 public:
  /// A repeated description is reported as done without a request, unless its upload failed: that one stays queued.
  void OnLog(const std::string& description);
  static HttpRequest::Parameters GenerateParameter(const std::string& description);

  /// Gets what a request's callback gets, the reply as its body.
  engine::Listener<bool, const std::string&, const std::string&> onLogFinishedCallback;

 private:
  struct Crash {
    bool hasUploadFailed = false;
  };

  void Initialize() override;

  /// By description.
  std::map<std::string, Crash> cachedCrashes;
};

}  // namespace Brimsel
