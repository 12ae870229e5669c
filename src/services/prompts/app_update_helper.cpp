/*
 * Fetches a reply with lines for several games, picks out this game's line and decides from its
 * values whether to go on, offer an update or insist on one. FindOwnLine reads the reply,
 * OnFetchAppUpdateDataFinished receives its map, CheckAppUpdateData decides, and CheckShowPopup
 * either shows a prompt or calls the caller's listener. The outcome stays in a member because both
 * prompts share OnAccept, which needs it to know whether the player may go on. A counter in the
 * preferences spaces out the optional prompts.
 */
#include "services/prompts/app_update_helper.h"

#include "device/device_info.h"
#include "engine/storage/preferences.h"
#include "framework/alert_view_helper.h"
#include "framework/application_info.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "framework/parse_api.h"
#include "framework/requests/http_request.h"
#include "framework/requests/result_parser.h"
#include "framework/save/save_keys.h"
#include "services/field_separator.h"
#include "services/prompts/store_link.h"

namespace Brimsel {
namespace {

using engine::Preferences;
using engine::Split;

constexpr std::string_view TAG = "AppUpdate";
constexpr char kTitle[] = "New Version";
constexpr char kMessage[] = "Update now to get access to new features!";
constexpr char kAccept[] = "Update Now!";

/// Versions compare part by part, and of two that begin alike the longer is the greater.
std::vector<int> ParseVersion(const std::string& text) {
  std::vector<int> parts;
  // Parts are compared as numbers, so 1.10 is newer than 1.9, which a comparison of texts would
  // reverse.
  for (const std::string& part : Split(text, '.')) parts.push_back(ParseApi::ParseObject<int>(part));
  if (parts.size() < 2 || parts.size() > 4) throw ParseError("a version has two to four parts");
  return parts;
}

}  // namespace

std::map<std::string, std::string> AppUpdateHelper::FindOwnLine(const std::string& reply, const std::string& appName) {
  for (const std::string& line : Split(reply, '\n')) {
    const std::vector<std::string> pieces = Split(line, kFieldSeparator);
    if (pieces.front() != "dataType=applications") continue;
    // For a game named Foo, a second piece of "dataValue=key=Foo;latestBuild=1.3;showUpdate=1"
    // gives key Foo, latestBuild 1.3 and showUpdate 1. Lines of another data type were skipped
    // above, so only an applications line can throw here for lacking a second piece.
    const std::vector<std::string> items = Split(pieces.at(1), ';');
    if (items.front() != "dataValue=key=" + appName) continue;

    std::map<std::string, std::string> data{{"key", appName}};
    for (auto item = items.begin() + 1; item != items.end(); ++item) {
      const std::vector<std::string> parts = Split(*item, '=');
      // An item without a value throws from at(). A repeated name fails to insert and throws too,
      // so neither value quietly wins; that includes "key", which is already in the map.
      if (!data.try_emplace(parts[0], parts.at(1)).second) throw ParseError(parts[0] + " is given twice");
    }
    return data;
  }
  return {};
}

void AppUpdateHelper::CheckAppUpdateWithCustomPopup(engine::Ref<BasePopup> optionalUpdateTemplate,
                                                    engine::Ref<BasePopup> forceUpdateTemplate,
                                                    engine::Listener<> onCheckDone) {
  // The reply comes later, so the templates and the listener are kept in members. Empty templates
  // overwrite those of an earlier check, which brings the device's alerts back.
  optionalUpdateTemplateCache = std::move(optionalUpdateTemplate);
  forceUpdateTemplateCache = std::move(forceUpdateTemplate);
  onCheckDoneCallback = std::move(onCheckDone);
  // The reader captures the game's name by value, so it need not ask GlobalContext for it while
  // off the main thread.
  HttpRequest::RequestPlatform(
      "/brimselFlights/getData.php",
      {{"appName", "platform.brAppUpdates"}, {"udid", ApplicationInfo::Udid()}, {"version", "1.0"}, {"flight", "live"}},
      [appName = GlobalContext::AppName()](const std::string& reply) { return FindOwnLine(reply, appName); },
      {this, &AppUpdateHelper::OnFetchAppUpdateDataFinished});
}

AppUpdateHelper::AppUpdateResult AppUpdateHelper::GetAppUpdateResult(const std::string& latestBuild, int isOptional,
                                                                     int showUpdate, int optionalReminderInterval,
                                                                     const std::string& lowestSystemVersion) {
  // The order matters: when showUpdate is zero or the system is unsuitable, neither version is
  // parsed, so a malformed latestBuild throws only if an update could be shown. An equal version
  // needs no update. This exit leaves the reminder counter as it was.
  if (!showUpdate || CheckVersionStringFromSystemInfo(lowestSystemVersion) ||
      ParseVersion(latestBuild) <= ParseVersion(ApplicationInfo::Version())) {
    return AppUpdateResult::NoUpdateRequired;
  }
  if (!isOptional) return AppUpdateResult::ForceUpdate;
  // With an interval of 3 and a counter of 0, this check prompts and stores 3; the next three
  // store 2, 1 and 0 without a prompt, and the one after prompts again. An interval of 0 prompts
  // at every check.
  const int checksToSkip = Preferences::GetInt(SaveKeys::APP_UPDATE_COUNTER);
  Preferences::SetInt(SaveKeys::APP_UPDATE_COUNTER, checksToSkip <= 0 ? optionalReminderInterval : checksToSkip - 1);
  return checksToSkip <= 0 ? AppUpdateResult::OptionalUpdate : AppUpdateResult::NoUpdateRequired;
}

bool AppUpdateHelper::CheckVersionStringFromSystemInfo(const std::string& lowestSystemVersion) {
  try {
    std::string system = device::DeviceInfo::OperatingSystem();
    for (const char* label : {"Android OS ", "API-"}) system = engine::ReplaceAll(system, label, "");
    // "Android OS 13 / API-33 (X)" has become "13 / 33 (X)", whose third word, 33, is compared
    // with the lowest version. A text of fewer than three words throws and ends in the catch
    // below.
    return ParseApi::ParseObject<float>(Split(system, ' ').at(2)) < ParseApi::ParseObject<float>(lowestSystemVersion);
  } catch (const std::exception& failure) {
    BrDebug::LogErrorFormat(TAG, "CheckVersionStringFromSystemInfo: {0}", failure.what());
    // GetAppUpdateResult turns true into NoUpdateRequired, so a system that cannot be read leads
    // to no prompt, not even a forced one.
    return true;
  }
}

void AppUpdateHelper::OnFetchAppUpdateDataFinished(bool isSuccess, TextReply<std::map<std::string, std::string>>& reply,
                                                   const std::string& error) {
  // Scanned for a token only where it is logged: on the main thread, a reply of megabytes costs a frame its scan.
  const auto logged = [&] { return ResultParser::WithoutToken(reply); };
  if (!isSuccess)
    return BrDebug::LogErrorFormat(TAG, "Check app update failed: result = {0}, error = {1}", logged(), error);
  std::map<std::string, std::string> data;
  try {
    data = std::move(reply.Read());
  } catch (const std::exception& failure) {
    return BrDebug::LogErrorFormat(TAG, "Check app update error, result = {0}, error = {1}", logged(), failure.what());
  }
  // A line that was found carries at least its key, so an empty map can only mean that no line
  // names this game.
  if (data.empty()) return BrDebug::LogErrorFormat(TAG, "No valid AppName, result = {0}, error = {1}", logged(), error);
  CheckAppUpdateData(data);
}

void AppUpdateHelper::CheckAppUpdateData(const std::map<std::string, std::string>& data) {
  // Reset first, so that a missing key or a malformed number leaves CheckNotDone and not the
  // outcome of an earlier check. CheckShowPopup then logs it and still lets the player go on.
  result = AppUpdateResult::CheckNotDone;
  try {
    const auto number = [&](const char* key) { return ParseApi::ParseObject<int>(data.at(key)); };
    result = GetAppUpdateResult(data.at("latestBuild"), number("isOptional"), number("showUpdate"),
                                number("optionalReminderInterval"), data.at("lowestSupportedSystemVersion"));
  } catch (const std::exception& failure) {
    BrDebug::LogErrorFormat(TAG, "Invalid config data, error = {0}", failure.what());
  }
  CheckShowPopup(result);
}

void AppUpdateHelper::CheckShowPopup(AppUpdateResult checkResult) {
  if (checkResult == AppUpdateResult::OptionalUpdate) return ShowOptionalUpdatePopup();
  if (checkResult == AppUpdateResult::ForceUpdate) return ShowForceUpdatePopup();
  if (checkResult == AppUpdateResult::CheckNotDone)
    BrDebug::LogErrorFormat(TAG, "Check app update did not finish properly");
  onCheckDoneCallback();
}

void AppUpdateHelper::ShowOptionalUpdatePopup() {
  if (!optionalUpdateTemplateCache) return ShowNativeOptionalUpdate();
  const engine::Listener<> cancel{this, &AppUpdateHelper::OnCancel};
  optionalUpdateTemplateCache->CreatePopup().InitAction({this, &AppUpdateHelper::OnAccept}, cancel, cancel);
}

void AppUpdateHelper::ShowForceUpdatePopup() {
  if (!forceUpdateTemplateCache) return ShowNativeForceUpdate();
  // All three answers accept, so closing or declining the popup also opens the store.
  const engine::Listener<> accept{this, &AppUpdateHelper::OnAccept};
  forceUpdateTemplateCache->CreatePopup().InitAction(accept, accept, accept);
}

void AppUpdateHelper::ShowNativeOptionalUpdate() {
  AlertViewHelper::Instance().ShowAlertView(kTitle, kMessage, kAccept, {this, &AppUpdateHelper::OnAccept}, "Later",
                                            {this, &AppUpdateHelper::OnCancel});
}

void AppUpdateHelper::ShowNativeForceUpdate() {
  AlertViewHelper::Instance().ShowAlertView(kTitle, kMessage, kAccept, {this, &AppUpdateHelper::OnAccept});
}

void AppUpdateHelper::OnAccept() {
  // With the counter at zero, the next optional check prompts at once if the player returns
  // without having updated.
  Preferences::SetInt(SaveKeys::APP_UPDATE_COUNTER, 0);
  OpenStoreLink(GlobalContext::Environment().CurrentPlatform().storeUrl);
  // A forced prompt comes straight back and the caller is not told, so the player cannot go on in
  // this build. With a template, the new copy is made before BasePopup::Answer destroys the
  // answered one.
  if (result == AppUpdateResult::ForceUpdate) ShowForceUpdatePopup();
  if (result == AppUpdateResult::OptionalUpdate) onCheckDoneCallback();
}

}  // namespace Brimsel
