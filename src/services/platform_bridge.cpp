/*
 * Gives the framework a bridge to own, through which parameters and a key become a signature.
 */
#include "services/platform_bridge.h"

#include <array>

#include "device/hash_generator.h"

namespace Brimsel {

void PlatformBridge::BeforeSceneLoad() {
  PlatformHelper::Instance().SetPlatformBridge(std::make_unique<PlatformBridge>());
}

void PlatformBridge::GetHash(const std::string& parameters, const std::string& privateKey, std::string& result) {
  // The extra zeroed char ends the text even when the signature fills kSignatureLength.
  std::array<char, device::kSignatureLength + 1> buffer{};
  device::generateHash(parameters.c_str(), privateKey.c_str(), buffer.data());
  result = buffer.data();
}

}  // namespace Brimsel
