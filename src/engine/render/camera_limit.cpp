/*
 * Narrows the heights open to a camera's centre by every listed limit, so that its top and bottom
 * edges stay inside.
 */
#include "engine/render/camera_limit.h"

#include <algorithm>
#include <limits>

#include "engine/assets/fields.h"

namespace engine {

float CameraLimit::Confine(float center, float halfHeight, Vec3 up) {
  float lowest = std::numeric_limits<float>::lowest();
  float highest = std::numeric_limits<float>::max();
  for (const CameraLimit* limit : All()) {
    const float height = glm::dot(limit->Owner().Position(), up);
    if (limit->edge == Edge::Top) highest = std::min(highest, height - halfHeight);
    if (limit->edge == Edge::Bottom) lowest = std::max(lowest, height + halfHeight);
  }
  // Limits at 0 and 10 with a half height of 6 give 6 and 4, hence 5; `std::clamp` must not get
  // crossed bounds.
  return lowest > highest ? (lowest + highest) / 2 : std::clamp(center, lowest, highest);
}

void CameraLimit::Describe(Fields& fields) { fields.Required("edge", edge); }

}  // namespace engine
