#pragma once

namespace engine {

/// The keys that the game can hear of, and the mouse's second button.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Home, End, Tab, Backquote, F1,
  RightButton,
};
// clang-format on

inline constexpr int kKeyCount = int(Key::RightButton) + 1;

}  // namespace engine
