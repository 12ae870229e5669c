/*
 * Ties a movement or an attack to the controller and the body on its own object, and works out
 * directions and rotations for it. `FindEnemy` must succeed first, since `WayTo` measures from the
 * controller's model.
 */
#include "world/enemies/enemy_part.h"

#include "core/math/angle_utilities.h"
#include "framework/br_debug.h"

namespace Scripts {

bool EnemyPart::FindEnemy(std::string_view link) {
  controller = Owner().Get<EnemyController>();
  enemyRigidbody = Owner().Get<engine::Body>();
  if (controller && enemyRigidbody) return true;
  // When both are missing, only the controller is reported.
  const std::string_view missing = controller ? "RIGIDBODY" : "ENEMY_CONTROLLER";
  Brimsel::BrDebug::LogError(fmt::format("There is No {} Component{} '{}'", missing, link, Owner().Name()));
  return false;
}

engine::Vec3 EnemyPart::WayTo(const engine::Vec3& point) const {
  return AngleUtilities::GetDirectionBetweenTwoVectors(ObjectPosition(), point);
}

engine::Quat EnemyPart::Facing(const engine::Vec3& direction) {
  return engine::FromEuler(AngleUtilities::DirectionToAngle(direction));
}

}  // namespace Scripts
