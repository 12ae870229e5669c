#pragma once

#include <string>

#include "engine/scene/listener.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The device's dialog of one or two buttons.
class IAlertView {
 public:
  virtual ~IAlertView() = default;
  /// An empty cancel text leaves that button out. Either callback may be empty.
  virtual void ShowAlertView(const std::string& title, const std::string& message, const std::string& acceptButtonText,
                             engine::Listener<> acceptCallback, const std::string& cancelButtonText,
                             engine::Listener<> cancelCallback) = 0;
};

/// Shows alerts through the adapter that the game installs before its scene.
class AlertViewHelper : public Singleton<AlertViewHelper> {
 public:
  void SetAlertViewAdapter(IAlertView* adapter);
  void ShowAlertView(const std::string& title, const std::string& message, const std::string& acceptButtonText,
                     engine::Listener<> acceptCallback, const std::string& cancelButtonText = {},
                     engine::Listener<> cancelCallback = {});

 private:
  IAlertView* alertViewAdapter = nullptr;
};

}  // namespace Brimsel
