/*
 * Owns the one signer of requests; installing another destroys it, so a reference from
 * `PlatformBridge` must not be kept across that, while a null is logged and changes nothing.
 */
#include "framework/requests/platform_helper.h"

#include "framework/br_debug.h"

namespace Brimsel {

IPlatform& PlatformHelper::PlatformBridge() const {
  if (!platformBridge) throw std::logic_error("no signing bridge is installed");
  return *platformBridge;
}

void PlatformHelper::SetPlatformBridge(std::unique_ptr<IPlatform> bridge) {
  if (!bridge) return BrDebug::LogError("Platform", "Null platform");
  platformBridge = std::move(bridge);
}

}  // namespace Brimsel
