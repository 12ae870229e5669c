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

  HttpRequest::HttpResponseCallback onLogFinishedCallback;

 private:
  struct Crash {
    bool hasUploadFailed = false;
  };

  void Initialize() override;

  /// By description.
  std::map<std::string, Crash> cachedCrashes;
};

}  // namespace Brimsel
