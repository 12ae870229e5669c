#pragma once

namespace Palvanteer {

/// A boss appeared with this much health.
struct SetBossHealthEvent {
  float BossHealth = 0;
};

/// The boss lost this much health.
struct BossHealthChangeEvent {
  float BossHealthDegrees = 0;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::BossHealthChangeEvent;
using Palvanteer::SetBossHealthEvent;
}  // namespace Scripts
