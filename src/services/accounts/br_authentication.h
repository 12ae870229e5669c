#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/listener.h"
#include "framework/requests/result_parser.h"
#include "framework/singleton.h"

namespace Brimsel {

/// The account that the publisher keeps for a device. Nothing of it is stored: every launch starts logged out. Each
/// request answers its own callback, and neither the password nor the token is ever logged.
class BrAuthentication : public Singleton<BrAuthentication> {
 public:
  struct CreateWithUdidResult : HttpRequestResult {
    std::string ToString() const;

    std::string brUserId;
  };

  struct LoginWithUdidResult : HttpRequestResult {
    std::string ToString() const;

    std::string brUserId;
    std::string authToken;
    std::int64_t expire = 0;
    std::string name;
    std::string userGlobalData;
  };

  void CreateWithUdid(const std::string& udid, const std::string& name, const std::string& userGlobalData,
                      engine::Listener<const CreateWithUdidResult&> callback);
  /// A reply that lacks one of its members counts as a failure, and leaves the account as it was.
  void LoginWithUdid(const std::string& udid, engine::Listener<const LoginWithUdidResult&> callback);
  /// Logs out after the callback, whatever the outcome.
  void DeleteWithUdid(const std::string& udid, engine::Listener<const HttpRequestResult&> callback);

  const std::string& UserId() const { return brUserId; }
  const std::string& AuthToken() const { return authToken; }
  const std::string& UserName() const { return userName; }
  bool IsLogin() const { return !authToken.empty(); }

 private:
  void TakeLogin(LoginWithUdidResult& record);

  std::string brUserId;
  std::string authToken;
  std::string userName;
};

}  // namespace Brimsel
