#pragma once

#include "device/screens/dialog.h"

namespace device {

/// Alerts of one or two buttons. Each has its own answers, which come on the main thread.
class AlertViewPlugin {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.alertview.AlertViewPlugin";

  void ShowAlertView(const DialogData& data, engine::Listener<> onAccept, engine::Listener<> onCancel) {
    Dialog::Show("Alert", data, std::move(onAccept), std::move(onCancel));
  }
};

}  // namespace device
