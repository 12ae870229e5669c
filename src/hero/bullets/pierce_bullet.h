#pragma once

#include "hero/abilities/ability.h"

namespace Scripts {

/// Marks the effect of the piercing ability. The piercing itself is the bullet's work.
class PierceBullet : public Ability {};

}  // namespace Scripts
