#pragma once

#include <string>

#include "engine/scene/hook.h"

namespace device {

/// Hands web and mail addresses to the player's other programs.
class AddressOpener {
 public:
  /// Takes web, store and mail addresses. An empty address, or one of another kind, opens nothing.
  static void Open(const std::string& address);
  /// Hears of every address that is opened.
  static engine::Hook<const std::string&>& Opened();

  /// From now on addresses go to the desktop's opener. Only the game's own window asks for this, so that no test or
  /// tool starts a browser.
  static void UseDesktop();
};

}  // namespace device
