#pragma once

#include "engine/physics/body.h"
#include "world/enemies/enemy_controller.h"

namespace Scripts {

/// What movements and attacks share: the controller whose hooks drive them, and the body and the model that they move.
class EnemyPart : public engine::Component {
 protected:
  /// Finds the controller and the body beside it. When one is missing it logs that, with `link` before the object's
  /// name, and answers false.
  bool FindEnemy(std::string_view link);

  /// The model: it is what turns, and what distances are measured from.
  engine::Object& ObjectTransform() const { return controller->EnemyModel(); }
  engine::Vec3 ObjectPosition() const { return ObjectTransform().Position(); }
  engine::Vec3 TargetPosition() const { return controller->TargetPosition(); }
  float LocalTime() const { return controller->EnemyTime(); }

  /// The level way from the model to a point.
  engine::Vec3 WayTo(const engine::Vec3& point) const;
  /// The rotation that looks along a level direction.
  static engine::Quat Facing(const engine::Vec3& direction);

  engine::Ref<EnemyController> controller;
  engine::Ref<engine::Body> enemyRigidbody;
};

}  // namespace Scripts
