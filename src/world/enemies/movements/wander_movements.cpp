#include "world/enemies/movements/wander_movements.h"

#include "engine/math/random.h"
#include "engine/physics/collider.h"

namespace Scripts {
namespace {

constexpr float kWaypointReach = 0.15f;
constexpr float kGoalReach = 0.25f;

}  // namespace

void RandomDirectionMovement::MoveOn() {
  GeneratePath();
  SetAnimation();
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine RandomDirectionMovement::MoveLoop() {
  while (true) {
    if (canMove && currentPath.size() < 2) {
      GeneratePath();
    } else if (canMove) {
      FollowPath(kWaypointReach);
    }
    co_await engine::NextFrame{};
  }
}

void RandomDirectionFlyMovement::MoveOn() {
  GeneratePath();
  SetAnimation();
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine RandomDirectionFlyMovement::MoveLoop() {
  while (true) {
    if (canMove && glm::distance(ObjectPosition(), currentPath.back()) <= kGoalReach) {
      GeneratePath();
    } else if (canMove) {
      HeadFor(currentPath.back());
    }
    co_await engine::NextFrame{};
  }
}

void RicochetMovement::MoveOn() {
  // Whole radians, which also scatter evenly around the circle.
  const auto angle = float(engine::Random::Range(0, 360));
  Head({glm::sin(angle), 0, glm::cos(angle)});
  SetAnimation();
  StartLoop("MoveLoop", MoveLoop());
}

engine::Routine RicochetMovement::MoveLoop() {
  while (true) {
    Steer(heading);
    co_await engine::NextFrame{};
  }
}

void RicochetMovement::OnCollisionEnter(const engine::Collision& collision) {
  // A boss carries this movement also while it fights in another way, and must not be turned from its aim then.
  if (!IsMoving()) return;
  // A second report of one bounce, as at the seam between two blocks, would turn it back in.
  const engine::Vec3 normal = collision.contacts.front().normal;
  if (glm::dot(heading, normal) < 0) Head(glm::reflect(heading, normal));
}

void RicochetMovement::Head(const engine::Vec3& way) {
  heading = way;
  ObjectTransform().SetRotation(Facing(way));
}

}  // namespace Scripts
