#pragma once

#include "framework/alert_view_helper.h"

namespace Brimsel {

/// Shows the framework's alerts through the device's plugin.
class NativeAlertView : public Singleton<NativeAlertView>, public IAlertView {
 public:
  /// The start-up hook: installs it.
  static void BeforeSceneLoad() { AlertViewHelper::Instance().SetAlertViewAdapter(&Instance()); }

  void ShowAlertView(const std::string& title, const std::string& message, const std::string& acceptButtonText,
                     engine::Listener<> acceptCallback, const std::string& cancelButtonText,
                     engine::Listener<> cancelCallback) override;
};

}  // namespace Brimsel
