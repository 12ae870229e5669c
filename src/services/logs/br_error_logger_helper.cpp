/*
 * Queues error reports and sends them one after another, each reply starting the next request.
 * Sent reports move from the queue to `cachedErrors`, which is saved, so that later launches of
 * the same build recognise them. `isSending` keeps a second request from starting while one is
 * under way.
 */
#include "services/logs/br_error_logger_helper.h"

#include <algorithm>

#include "device/device_info.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "framework/requests/result_parser.h"

namespace Brimsel {
namespace {

// Begins with a comma because it is appended to the caller's `additionalInfo`.
std::string DeviceSuffix() {
  using device::DeviceInfo;
  const std::string& language = DeviceInfo::CurrentLocale().languageName;
  return fmt::format(",Device ID={0},Device Model={1},Operating System={2},SystemLanguage={3},ApkDate={4}",
                     ApplicationInfo::Udid(), DeviceInfo::Model(), DeviceInfo::OperatingSystem(),
                     language.empty() ? "Unknown" : language, LogCache::BuildVersion());
}

}  // namespace

void BrErrorLoggerHelper::Log(const std::string& description, const std::string& additionalInfo) {
  if (PrivacyHelper::Instance().IsOptOut()) return;
  // Only the description is compared: the same error with other additional information counts as
  // already sent.
  if (std::ranges::find(cachedErrors, description, &Error::description) == cachedErrors.end()) {
    queuedLogs.push_back({description, additionalInfo + DeviceSuffix()});
  }
  // Called for a known description too, so that any report still waiting gets another try.
  SendQueuedLogs();
}

void BrErrorLoggerHelper::SendQueuedLogs() {
  if (isSending || queuedLogs.empty() || PrivacyHelper::Instance().IsOptOut()) return;
  // The report stays at the front of the queue until its reply arrives. `OnLogFinished` relies on
  // that to know which one was sent.
  isSending = true;
  const Error& oldest = queuedLogs.front();
  HttpRequest::RequestPlatform("/brimselPlatform/submitErrorLog.php",
                               GenerateParameter(oldest.description, oldest.additionalInfo),
                               {this, &BrErrorLoggerHelper::OnLogFinished});
}

HttpRequest::Parameters BrErrorLoggerHelper::GenerateParameter(const std::string& description,
                                                               const std::string& additionalInfo) {
  return {{"appName", GlobalContext::AppName()},
          {"errorDescription", description},
          {"additionalInfo", additionalInfo},
          {"version", LogCache::BuildVersion()}};
}

void BrErrorLoggerHelper::ClearCache() {
  // Saving the empty list clears the stored one too; otherwise the next launch would load the old
  // descriptions again.
  cachedErrors.clear();
  Save();
}

void BrErrorLoggerHelper::Error::Describe(engine::Fields& fields) {
  fields.Required("description", description);
  fields("additionalInfo", additionalInfo);
}

void BrErrorLoggerHelper::Initialize() {
  LoadFromCache();
  // A new build starts with an empty list, so errors that an earlier build reported can be
  // reported again.
  if (IsVersionMismatched()) ClearCache();
}

void BrErrorLoggerHelper::OnLogFinished(bool isSuccess, const std::string& result, const std::string& error) {
  // Cleared on failure as well, or no later report could ever be sent.
  isSending = false;
  if (!isSuccess) {
    // The failed report remains first in the queue and is not retried at once; the next `Log` or
    // `SendQueuedLogs` sends it again.
    return BrDebug::LogError("BrErrorLoggerHelper.OnLogFinished: error=" + error +
                             ",result=" + ResultParser::WithoutToken(result));
  }
  // The report is moved out before `pop_front` destroys its place in the queue.
  cachedErrors.push_back(std::move(queuedLogs.front()));
  queuedLogs.pop_front();
  Save();
  SendQueuedLogs();
}

}  // namespace Brimsel
