#pragma once

#include <vector>

#include "engine/math/vectors.h"

namespace engine {

class Node;
struct Reader;

/// A value over a parameter, authored as `[[parameter, value], ...]` in rising order. It is straight between its keys
/// and level beyond its ends; without keys it is 0.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}

  float Evaluate(float parameter) const;
  bool IsEmpty() const { return keys.empty(); }

  void Read(const Node& node, const Reader& reader);

 private:
  std::vector<Vec2> keys;
};

}  // namespace engine
