#pragma once

namespace Palvanteer {

// Ask for a badge of the menu to be checked again.
struct CheckNotificationForLocationChallengeEvent {};
struct CheckNotificationForOfflineRewardEvent {};

/// Asks the world panel to show the selected location as it now stands.
struct LoadCurrentLocationDataEvent {};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::CheckNotificationForLocationChallengeEvent;
using Palvanteer::CheckNotificationForOfflineRewardEvent;
using Palvanteer::LoadCurrentLocationDataEvent;
}  // namespace Scripts
