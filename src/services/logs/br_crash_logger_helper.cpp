/*
 * Receives crash descriptions from the device's crash logger, uploads those that are new in this
 * launch and reports the outcome. A component on the receiver anchor takes the message and passes
 * it to `OnLog`, which remembers each description in a map whose entry also records a failed
 * upload.
 */
#include "services/logs/br_crash_logger_helper.h"

#include "engine/assets/fields.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"

namespace Brimsel {
namespace {

/// Takes the crash logger's messages.
class BrCrashLoggerReceiver : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    // The action is registered under the name "OnSendCrashLog", which the sender of the message
    // has to match.
    fields.Action("OnSendCrashLog", this, &BrCrashLoggerReceiver::OnSendCrashLog);
  }

  engine::Listener<const std::string&> onLogCallback;

 private:
  void OnSendCrashLog(const std::string& description) { onLogCallback(description); }
};

}  // namespace

// A player who has opted out causes neither a request nor a callback, and the description is not
// remembered.
void BrCrashLoggerHelper::OnLog(const std::string& description) {
  if (PrivacyHelper::Instance().IsOptOut()) return;
  // Must be asked before the `[]` below, which inserts the description and would make every crash
  // look known.
  const bool isNew = !cachedCrashes.contains(description);
  Crash& crash = cachedCrashes[description];
  if (!isNew) {
    BrDebug::Log("BrCrashLoggerHelper: Denied sending identical crash.");
    // A description whose upload failed gets no callback here and no second request in this
    // launch.
    if (!crash.hasUploadFailed) onLogFinishedCallback(true, "BrCrashLoggerHelper: duplicate crash log", "");
    return;
  }
  HttpRequest::RequestPlatform("/brimselPlatform/submitCrashLog.php", GenerateParameter(description),
                               [this, &crash](bool isSuccess, const std::string& result, const std::string& error) {
                                 crash.hasUploadFailed = !isSuccess;
                                 onLogFinishedCallback(isSuccess, result, error);
                               });
}

HttpRequest::Parameters BrCrashLoggerHelper::GenerateParameter(const std::string& description) {
  return {{"appName", GlobalContext::AppName()},
          {"crashLog", fmt::format("buildVersion={0}; description={1}", ApplicationInfo::Version(), description)}};
}

void BrCrashLoggerHelper::Initialize() {
  GlobalContext::Root().ReceiverAnchor().Add<BrCrashLoggerReceiver>().onLogCallback = {this,
                                                                                       &BrCrashLoggerHelper::OnLog};
}

}  // namespace Brimsel
