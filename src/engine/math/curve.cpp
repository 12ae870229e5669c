/*
 * Reads keys, insists on their order, and interpolates between the two around a parameter.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace engine {

float Curve::Evaluate(float parameter) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::find_if(keys, [&](const Vec2& key) { return key.x > parameter; });
  if (next == keys.begin()) return keys.front().y;
  if (next == keys.end()) return keys.back().y;
  const Vec2& previous = *(next - 1);
  // The previous key is at or below the parameter and the next strictly above, so keys that share
  // a parameter never cause a division by zero.
  return Lerp(previous.y, next->y, (parameter - previous.x) / (next->x - previous.x));
}

void Curve::Read(const Node& node, const Reader& reader) {
  ReadValue(keys, node, reader);
  if (!std::ranges::is_sorted(keys, {}, [](const Vec2& key) { return key.x; })) node.Fail("the keys must rise");
}

}  // namespace engine
