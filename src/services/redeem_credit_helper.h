#pragma once

#include <string>

#include "engine/scene/listener.h"
#include "framework/requests/http_request.h"
#include "framework/singleton.h"

namespace Brimsel {

/// Fetches the credits that the publisher's support has granted to this device. One of the type "optout" also opts the
/// player out of data collection.
class RedeemCreditHelper : public Singleton<RedeemCreditHelper> {
 public:
  /// Gets a credit's type, amount and metadata.
  using OnRedeemCreditCallback = engine::Listener<const std::string&, int, const std::string&>;

  /// The callback runs once for each unclaimed credit, so never when there is none; a failure gives it an empty one.
  void GetRedeemCredit(OnRedeemCreditCallback callback);

 private:
  void OnRedeemFinished(bool isSuccess, HttpReply& reply, const std::string& error);

  OnRedeemCreditCallback onRedeemCreditCallback;
};

}  // namespace Brimsel
