#pragma once

namespace Scripts {

/// The joystick was pressed.
struct OnInputStart {};

/// The joystick was let go, or was reset by a panel or a new room.
struct OnInputEnd {};

/// The joystick was pressed twice in quick succession.
struct CastUltimateEvent {};

}  // namespace Scripts
