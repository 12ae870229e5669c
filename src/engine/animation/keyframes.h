#pragma once

#include <vector>

#include "engine/assets/fields.h"

namespace engine {

/// One number over time. It is written as a constant; as a list, whose values are spread evenly over the cycle and
/// lead back to the first; or as a map from seconds to values, which holds still before its first key and after its
/// last.
class Keyframes {
 public:
  explicit Keyframes(float constant) : keys{{0, constant}} {}

  void Read(const Node& node, const Reader& reader);

  /// The value `time` seconds into a cycle of `period` seconds. Unless `linear`, it eases in and out of each key.
  float At(float time, float period, bool linear) const;

 private:
  struct Key {
    float time;
    float value;
  };

  std::vector<Key> keys;
  /// The times are shares of the cycle, not seconds.
  bool isSpread = false;
};

/// The time under which an entry stands in a map from seconds to something.
float SecondsOfKey(const Node& entry);

}  // namespace engine
