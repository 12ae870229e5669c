#pragma once

#include <string_view>

namespace Palvanteer {

/// The tags by which colliding objects recognise each other.
struct Tags {
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view Enemy = "Enemy";
  static constexpr std::string_view EnemyBoss = "EnemyBoss";
  static constexpr std::string_view Block = "Block";
  static constexpr std::string_view Bullet = "Bullet";
  static constexpr std::string_view Water = "Water";
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::Tags;
}  // namespace Scripts
