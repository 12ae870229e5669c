/*
 * Connects the device's crash logger with the uploader. At launch the plugin is started, and once
 * the global context is ready its queue is requested; the outcome of each upload comes back
 * through `OnLogFinished`.
 */
#include "services/logs/br_crash_logger_bridge.h"

#include "device/crash_logger_plugin.h"
#include "device/plugins.h"
#include "framework/global_context.h"
#include "framework/requests/result_parser.h"
#include "services/find_plugin.h"
#include "services/logs/br_crash_logger_helper.h"

namespace Brimsel {
namespace {

using device::CrashLoggerPlugin;

constexpr std::string_view kCannotSend = "Can not send crash queued logs!";

}  // namespace

void BrCrashLoggerBridge::BeforeSceneLoad() {
  // Asking for the plugin starts it, so that failures of the start-up are collected too.
  device::Plugins::Find<CrashLoggerPlugin>();
  GlobalContext::WhenReady(Init);
}

void BrCrashLoggerBridge::Init() {
  // Set before the queue is requested, because the helper reports every handled description
  // through this callback.
  BrCrashLoggerHelper::Instance().onLogFinishedCallback = OnLogFinished;
  if (auto* plugin = FindPlugin<CrashLoggerPlugin>(kCannotSend)) plugin->SendQueuedLogs();
}

// The plugin hears of successes only. After a failure it gets no `OnSendCrashLogFinished`, so the
// description is not reported as done.
void BrCrashLoggerBridge::OnLogFinished(bool isSuccess, const std::string& result, const std::string& errorCode) {
  if (!isSuccess) {
    return BrDebug::LogError("BrCrashLoggerBridge.OnLogFinished: errorCode=" + errorCode +
                             ",result=" + ResultParser::WithoutToken(result));
  }
  if (auto* plugin = FindPlugin<CrashLoggerPlugin>(kCannotSend)) plugin->OnSendCrashLogFinished();
}

void BrCrashLoggerBridge::AddTestLog(const std::string& description) {
  if (auto* plugin = FindPlugin<CrashLoggerPlugin>("Add test crash log failed!")) plugin->AddTestCrashLog(description);
}

}  // namespace Brimsel
