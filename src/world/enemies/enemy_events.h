#pragma once

#include "core/ui/boss_health_events.h"
#include "engine/assets/template.h"
#include "world/enemies/text_type.h"

namespace Scripts {

/// A new enemy asks whom to hunt. Its target must be set before the delivery ends.
struct GetPlayerTransform {
  engine::Ref<engine::Object> EnemyObject;
};

/// A new enemy asks for the bar that will hold its health.
struct SetEnemyHealthBar {
  engine::Ref<engine::Object> EnemyObject;
  float StartHealth = 0;
};

/// An enemy has left the list, vanished or reappeared: time to aim again.
struct EnemyDiesEvent {};

/// The room's last enemy is gone.
struct CollectExperienceEvent {};

/// A summoner or a divider wants one more enemy at its place.
struct SpawnAdditionalEnemiesEvent {
  engine::Ref<engine::Template> EnemyTemplate;
  engine::Vec3 position;
};

/// A floating number at an object.
struct DropTextEvent {
  engine::Ref<engine::Object> DropTextRoot;
  Scripts::TextType TextType = Scripts::TextType::DefaultDamage;
  float TextValue = 0;
};

}  // namespace Scripts
