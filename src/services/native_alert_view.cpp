/*
 * Passes an alert's texts and its two listeners on to the device's alert plugin.
 */
#include "services/native_alert_view.h"

#include "device/alert_view_plugin.h"
#include "device/plugins.h"

namespace Brimsel {

void NativeAlertView::ShowAlertView(const std::string& title, const std::string& message,
                                    const std::string& acceptButtonText, engine::Listener<> acceptCallback,
                                    const std::string& cancelButtonText, engine::Listener<> cancelCallback) {
  // The texts go in by position as title, message, accept, cancel; all are strings, so a swap
  // would still compile.
  device::Plugins::Require<device::AlertViewPlugin>().ShowAlertView(
      {title, message, acceptButtonText, cancelButtonText}, std::move(acceptCallback), std::move(cancelCallback));
}

}  // namespace Brimsel
