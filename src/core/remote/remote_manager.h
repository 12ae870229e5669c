#pragma once

#include <vector>

#include "core/remote/remote_variable.h"

namespace Palvanteer {

/// Gathers every remote variable of the content.
class RemoteManager {
 public:
  static void Initialize();

  static const std::vector<engine::Ref<RemoteVariable>>& RemoteVariables();
  static void OnVariablesUpdate() {}
};

}  // namespace Palvanteer
