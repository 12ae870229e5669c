#pragma once

#include <string>
#include <string_view>

#include "framework/environment_variables.h"
#include "framework/event_center.h"

namespace Brimsel {

enum class IapState { None, Attempt, Completed, Restored, Cancelled, Failed };

/// One step of a purchase. What the store did not say is empty or 0.
struct OnIapEvent : IEventWithData {
  OnIapEvent(std::string productId, double price, std::string currencyCode, IapState state, std::string error)
      : productId(std::move(productId)),
        price(price),
        currencyCode(std::move(currencyCode)),
        state(state),
        error(std::move(error)) {}
  /// Reads the store's reply, whose layout depends on the platform. Throws when it is no JSON object.
  OnIapEvent(std::string_view responseText, IapState state, Platform platform = EnvironmentVariables::kRunningPlatform);

  std::string ToString() const;

  std::string productId;
  double price = 0;
  std::string currencyCode;
  IapState state = IapState::None;
  std::string error;
};

}  // namespace Brimsel
