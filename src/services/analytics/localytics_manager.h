#pragma once

namespace Brimsel {

/// Counts sessions and games, announces launches and exits, and hands every analytics event of the game to
/// `LocalyticsHelper` with the attributes that all events share.
class LocalyticsManager {
 public:
  static void Initialize();
};

}  // namespace Brimsel
