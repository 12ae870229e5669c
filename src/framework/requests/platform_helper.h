#pragma once

#include <memory>
#include <string>

#include "framework/singleton.h"

namespace Brimsel {

/// The device's signer of requests.
class IPlatform {
 public:
  virtual ~IPlatform() = default;
  /// Leaves `result` empty on failure.
  virtual void GetHash(const std::string& parameters, const std::string& privateKey, std::string& result) = 0;
};

/// Holds the signer that the game installs before its scene.
class PlatformHelper : public Singleton<PlatformHelper> {
 public:
  /// Throws when none is installed.
  IPlatform& PlatformBridge() const;
  void SetPlatformBridge(std::unique_ptr<IPlatform> bridge);

 private:
  std::unique_ptr<IPlatform> platformBridge;
};

}  // namespace Brimsel
