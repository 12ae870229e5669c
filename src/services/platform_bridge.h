#pragma once

#include "framework/requests/platform_helper.h"

namespace Brimsel {

/// Signs the framework's requests with the device's signer.
class PlatformBridge : public IPlatform {
 public:
  /// The start-up hook: installs a bridge.
  static void BeforeSceneLoad();

  void GetHash(const std::string& parameters, const std::string& privateKey, std::string& result) override;
};

}  // namespace Brimsel
