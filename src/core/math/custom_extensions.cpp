/*
 * Makes weighted random picks and converts between flat directions and angles.
 */
#include "core/math/custom_extensions.h"

#include <cmath>
#include <numeric>

#include "core/math/angle_utilities.h"
#include "engine/math/random.h"

namespace Palvanteer {

int CustomExtensions::GetRandomIndexByValueAsChance(const std::vector<float>& elements) {
  // Weights need not add up to 1 or 100. With weights 1 and 3 and a random value of 0.5 the draw
  // is 2: the running sum 1 is not above it, 4 is, so index 1 wins.
  const float draw = float(std::accumulate(elements.begin(), elements.end(), 0.0)) * engine::Random::Value();
  float sum = 0;
  int lastPossible = 0;
  for (int index = 0; index < std::ssize(elements); ++index) {
    sum += elements[index];
    // The strict comparison keeps a leading weight of 0 from winning on a draw of 0.
    if (draw < sum) return index;
    if (elements[index] > 0) lastPossible = index;
  }
  // Reached when rounding leaves the draw at or above the running sum, or when no weight is
  // positive. Taking the last positive weight keeps a trailing 0 from winning.
  return lastPossible;
}

float CustomExtensions::ToAngle(engine::Vec2 vector2) {
  return engine::WrapDegrees(AngleUtilities::ToAngleWithoutOffset(vector2));
}

engine::Vec2 CustomExtensions::FromAngleToDirectionVector(float angle) {
  return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

}  // namespace Palvanteer
