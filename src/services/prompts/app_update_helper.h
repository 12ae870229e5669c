#pragma once

#include <map>
#include <string>

#include "framework/requests/http_request.h"
#include "framework/singleton.h"
#include "services/prompts/base_popup.h"

namespace Brimsel {

/// Asks the publisher whether there is a newer build, and offers it now and then or insists on it. One check runs at a
/// time. The caller is told when the player may go on; a check whose reply is missing or unreadable tells nobody.
class AppUpdateHelper : public Singleton<AppUpdateHelper> {
 public:
  enum class AppUpdateResult { CheckNotDone, NoUpdateRequired, OptionalUpdate, ForceUpdate };

  void CheckAppUpdate(engine::Listener<> onCheckDone) { CheckAppUpdateWithCustomPopup({}, {}, std::move(onCheckDone)); }
  /// A prompt without a template is one of the device's alerts.
  void CheckAppUpdateWithCustomPopup(engine::Ref<BasePopup> optionalUpdateTemplate,
                                     engine::Ref<BasePopup> forceUpdateTemplate, engine::Listener<> onCheckDone);

  /// Counts down the checks between two optional prompts. Throws for a version that is not two to four numbers.
  static AppUpdateResult GetAppUpdateResult(const std::string& latestBuild, int isOptional, int showUpdate,
                                            int optionalReminderInterval, const std::string& lowestSystemVersion);
  /// True when the device's system is too old for the update, or when that cannot be told.
  static bool CheckVersionStringFromSystemInfo(const std::string& lowestSystemVersion);

  /// The values of the reply's line for the game of that name; none when there is no such line. Throws for a line
  /// that cannot be read. It touches nothing of the game, and so is read off the main thread.
  static std::map<std::string, std::string> FindOwnLine(const std::string& reply, const std::string& appName);

 private:
  void OnFetchAppUpdateDataFinished(bool isSuccess, TextReply<std::map<std::string, std::string>>& reply,
                                    const std::string& error);
  void CheckAppUpdateData(const std::map<std::string, std::string>& data);
  void CheckShowPopup(AppUpdateResult checkResult);
  void ShowOptionalUpdatePopup();
  void ShowForceUpdatePopup();
  void ShowNativeOptionalUpdate();
  void ShowNativeForceUpdate();
  void OnAccept();
  void OnCancel() { onCheckDoneCallback(); }

  engine::Listener<> onCheckDoneCallback;
  engine::Ref<BasePopup> optionalUpdateTemplateCache;
  engine::Ref<BasePopup> forceUpdateTemplateCache;
  AppUpdateResult result = AppUpdateResult::CheckNotDone;
};

}  // namespace Brimsel
