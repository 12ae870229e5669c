#pragma once

#include <string>

#include "framework/singleton.h"

namespace Brimsel {

/// Asks the store for purchases. Every outcome comes later, as an `OnIapEvent` on the event centre.
class IapHelper : public Singleton<IapHelper> {
 public:
  /// Each list is product ids, every one followed by a comma. It may be called before the root exists.
  void Init(const std::string& consumableListString, const std::string& nonConsumableListString);
  void BuyProduct(const std::string& productId);
  void Restore(const std::string& productId);
};

}  // namespace Brimsel
