#include "hero/drops/drop_throw.h"

#include "engine/math/random.h"

namespace Scripts {
namespace {

constexpr float kLandingHeight = 0.2f;

float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }

}  // namespace

engine::Tween DropThrow::Launch(engine::Object& drop, const engine::Vec3& position) const {
  const float angle = glm::radians(float(engine::Random::Range(0, 360)));
  const float distance = Draw(radius);
  const float height = Draw(jumpPower);
  const float seconds = Draw(duration);
  // Down to the floor, also from an enemy that died in the middle of a jump.
  const engine::Vec3 offset{distance * glm::cos(angle), kLandingHeight - position.y, distance * glm::sin(angle)};

  drop.SetPosition(position);
  return engine::Tween::Jump(drop, position + offset, height, 1, seconds).SetDelay(Draw(delay));
}

}  // namespace Scripts
