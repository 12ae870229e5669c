/*
 * Writes game events as single lines of text and sends them to the log server in order, one at a
 * time. Each line is saved before it is sent and removed only after a successful reply, so waiting
 * lines outlast the launch. Initialization loads what an earlier launch left, drops it if the
 * build has changed, and sends the rest.
 */
#include "services/logs/br_logs_helper.h"

#include "engine/storage/preferences.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "framework/requests/result_parser.h"
#include "services/field_separator.h"

namespace Brimsel {
namespace {

std::string WithoutSpaces(std::string_view text) { return engine::ReplaceAll(text, " ", ""); }

/// The spaces go first, or "; ; ;" would become a separator later.
std::string AsValue(std::string_view text) { return AsFieldValue(WithoutSpaces(text)); }

// Names are put in lower case as well, while values keep theirs: "Item Id" with "Big Sword"
// becomes `itemid=BigSword`.
std::string AsName(std::string_view text) { return engine::ToLower(AsValue(text)); }

}  // namespace

void BrLogsHelper::LogEventAsync(const std::string& eventName, const std::string& eventCategory,
                                 std::optional<HttpRequest::Parameters> parameters) {
  // Fields are joined by ";;;". Category "Menu" and name "Open Shop" give
  // `event_category=menu;;;event_name=openshop`.
  std::string line = fmt::format("event_category={0};;;event_name={1}", AsName(eventCategory), AsName(eventName));
  if (parameters) {
    // Only events with parameters take an id, even if the list is empty; the others leave the
    // counter alone.
    IncreaseLogId();
    parameters->emplace_back("logId", std::to_string(logId));
    line += ConvertToString(*parameters);
  }
  SendRequestLog(line);
}

void BrLogsHelper::SendRequestLog(const std::string& log) {
  if (PrivacyHelper::Instance().IsOptOut()) return;
  // Spaces are removed here too, since a line passed in directly has not been through `AsValue`.
  cachedLogs.push_back({WithoutSpaces(log)});
  Save();
  SendQueuedLogs();
}

void BrLogsHelper::SendQueuedLogs() {
  if (isSending || cachedLogs.empty() || PrivacyHelper::Instance().IsOptOut()) return;
  // Events logged from now until the reply are only cached; `OnLogFinished` sends them in turn.
  isSending = true;
  const EnvironmentVariables& environment = GlobalContext::Environment();
  HttpRequest::Request(HttpRequest::AddressOn(environment.Addresses().logServer, "/brimselPlatform/logToSql.php"),
                       GenerateParameter(cachedLogs.front().log), environment.CurrentPlatform(),
                       {this, &BrLogsHelper::OnLogFinished});
}

std::string BrLogsHelper::ConvertToString(const HttpRequest::Parameters& parameters) {
  std::string text;
  for (const auto& [key, value] : parameters)
    text += fmt::format(";;;{0}={1}", AsName(key), AsValue(value.value_or("")));
  return text;
}

HttpRequest::Parameters BrLogsHelper::GenerateParameter(const std::string& log) {
  return {{"appName", GlobalContext::AppName()},
          {"uid", ApplicationInfo::Udid()},
          {"version", LogCache::BuildVersion()},
          {"log", log},
          {"flight", std::to_string(GlobalContext::Flight().FlightNumber())}};
}

void BrLogsHelper::ClearCache() {
  cachedLogs.clear();
  Save();
}

void BrLogsHelper::Initialize() {
  BrDebug::Log("BrLogsHelper: Session started");
  LoadDefaults();
  LoadFromCache();
  // This has to come before the first send, or lines of another build would go out under this
  // build's version.
  if (IsVersionMismatched()) ClearCache();
  SendQueuedLogs();
}

void BrLogsHelper::LoadDefaults() { logId = engine::Preferences::GetInt(SaveKeys::BR_LOGS_LOG_ID); }

// Stored at each step, so that numbering goes on in the next launch: after a stored 7 comes 8.
void BrLogsHelper::IncreaseLogId() { engine::Preferences::SetInt(SaveKeys::BR_LOGS_LOG_ID, ++logId); }

void BrLogsHelper::OnLogFinished(bool isSuccess, const std::string& result, const std::string& error) {
  isSending = false;
  if (!isSuccess) {
    // The line stays first in the cache and waits for the next event or launch, without an
    // immediate retry.
    return BrDebug::LogError("BrLogsHelper.OnLogFinished: error=" + error +
                             ",result=" + ResultParser::WithoutToken(result));
  }
  // `ClearCache` may have emptied the list while the request was under way.
  if (!cachedLogs.empty()) cachedLogs.erase(cachedLogs.begin());
  Save();
  SendQueuedLogs();
}

}  // namespace Brimsel
