#pragma once

namespace Palvanteer {

/// Asks for the room of the run's current index to be built.
struct LoadNextRoomEvent {};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::LoadNextRoomEvent;
}  // namespace Scripts
