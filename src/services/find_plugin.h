#pragma once

#include <string_view>

#include "device/plugins.h"
#include "framework/br_debug.h"

namespace Brimsel {

/// The device's plugin; or null, after the error has been logged.
template <class T>
T* FindPlugin(std::string_view errorIfMissing) {
  T* plugin = device::Plugins::Find<T>();
  if (!plugin) BrDebug::LogError(errorIfMissing);
  return plugin;
}

}  // namespace Brimsel
