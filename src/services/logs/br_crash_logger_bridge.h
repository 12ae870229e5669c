#pragma once

#include <string>

namespace Brimsel {

/// Has the device's crash logger hand over its queue at launch, and tells it of each description that was uploaded.
class BrCrashLoggerBridge {
 public:
  /// The start-up hook.
  static void BeforeSceneLoad();
  static void Init();
  static void OnLogFinished(bool isSuccess, const std::string& result, const std::string& errorCode);
  static void AddTestLog(const std::string& description);
};

}  // namespace Brimsel
