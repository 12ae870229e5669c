#pragma once

#include <fmt/core.h>

#include <string>

#include "device/sink.h"

namespace device {

/// The install-attribution service, as the sink "attribution". It hears nothing until it is connected and opted in.
class Attribution {
 public:
  /// The stand-in needs no key.
  void Connect(const std::string& /*apiKey*/) { isConnected = true; }
  void OptIn() { isOptedIn = true; }
  void OptOut() { isOptedIn = false; }

  void SendEvent(std::string_view name) const {
    if (isConnected && isOptedIn) sink.Write(name);
  }
  void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                   double unitPrice) const {
    SendEvent(fmt::format("transaction {} {} {} x {}", productId, currencyCode, quantity, unitPrice));
  }

 private:
  Sink sink{"attribution"};
  bool isConnected = false;
  bool isOptedIn = false;
};

}  // namespace device
