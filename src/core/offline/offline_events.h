#pragma once

namespace Palvanteer {

/// The game lost the focus or was paused. Each is announced by itself, so one departure may be heard twice.
struct GoToOfflineEvent {};
/// The game was launched or came back, and the absence has been measured.
struct ReturnToOnlineEvent {};
struct OfflineThresholdPassedEvent {};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::GoToOfflineEvent;
using Palvanteer::OfflineThresholdPassedEvent;
using Palvanteer::ReturnToOnlineEvent;
}  // namespace Scripts
