#pragma once

#include <string>
#include <vector>

namespace device {

/// Collects the failures that the engine catches, in the sink "crashes" and in a stored queue. When asked, it hands the
/// queue to the receiver one description at a time, and drops each only once it is reported as sent.
class CrashLoggerPlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.crashlogger.BrCrashLogger";

  /// Collecting begins with the first use of the plugin.
  CrashLoggerPlugin();

  void SendQueuedLogs() const;
  void OnSendCrashLogFinished();
  void AddTestCrashLog(std::string_view description) { Collect(description); }

  const std::vector<std::string>& Queue() const { return queue; }

 private:
  void Collect(std::string_view description);

  std::vector<std::string> queue;
};

}  // namespace device
