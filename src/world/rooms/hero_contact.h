#pragma once

#include "engine/physics/collider.h"
#include "hero/health/damage_source_type.h"
#include "hero/health/player_health_behaviour.h"

namespace Scripts {

/// The hero's health when this is the hero's own collider; null for any other.
PlayerHealthBehaviour* HeroOf(const engine::Collider& collider);

/// A hit that does not push.
void Hurt(PlayerHealthBehaviour& hero, float damage, DamageSourceType source,
          TextType textType = TextType::DefaultDamage);

/// A hit that pushes the hero away from `origin`, by `force` times the distance between the two.
void HurtAndPush(PlayerHealthBehaviour& hero, float damage, DamageSourceType source, const engine::Vec3& origin,
                 float force);

/// Takes a share of the hero's maximum health, if the collider is the hero's.
void HurtByShare(const engine::Collider& collider, float share, DamageSourceType source);

}  // namespace Scripts
