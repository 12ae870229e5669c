#pragma once

namespace Scripts {

/// What the hero is doing. The numbers are those of the animation parameter "CurrentState".
enum class PlayerState { Default, Run, Idle, Attack, Aim, Death };

}  // namespace Scripts
