#include "framework/alert_view_helper.h"

#include "framework/br_debug.h"

namespace Brimsel {
namespace {

constexpr std::string_view TAG = "AlertView";

}  // namespace

void AlertViewHelper::SetAlertViewAdapter(IAlertView* adapter) {
  if (!adapter) return BrDebug::LogError(TAG, "Null alert view adapter");
  alertViewAdapter = adapter;
}

void AlertViewHelper::ShowAlertView(const std::string& title, const std::string& message,
                                    const std::string& acceptButtonText, engine::Listener<> acceptCallback,
                                    const std::string& cancelButtonText, engine::Listener<> cancelCallback) {
  if (!alertViewAdapter) return BrDebug::LogError(TAG, "No available alert view adapter");
  alertViewAdapter->ShowAlertView(title, message, acceptButtonText, std::move(acceptCallback), cancelButtonText,
                                  std::move(cancelCallback));
}

}  // namespace Brimsel
