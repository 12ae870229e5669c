/*
 * Brings all three written forms down to one list of keys in order of time, so that a lookup needs
 * just the two neighbours of a moment.
 */
#include "engine/animation/keyframes.h"

#include <algorithm>

namespace engine {

void Keyframes::Read(const Node& node, const Reader&) {
  keys.clear();
  isSpread = node.IsList();
  if (node.IsScalar()) {
    keys.push_back({0, As<float>(node)});
  } else if (isSpread) {
    const auto count = static_cast<float>(node.Items().size());
    // Four values land at 0, 0.25, 0.5 and 0.75.
    for (const Node& item : node.Items()) keys.push_back({keys.size() / count, As<float>(item)});
  } else {
    for (const Node& entry : node.Entries()) keys.push_back({SecondsOfKey(entry), As<float>(entry)});
    std::ranges::stable_sort(keys, {}, &Key::time);
  }
  // Must precede the closing key below, which reads the first one.
  if (keys.empty()) node.Fail("needs a value");
  // Repeats the first value at the end of the cycle, so that a loop has no jump.
  if (isSpread) keys.push_back({1, keys.front().value});
}

float Keyframes::At(float time, float period, bool linear) const {
  if (isSpread) time /= period;
  // Finds the first key strictly later than `time`. The two neighbours therefore never share a
  // time, and the division below cannot be by zero even when keys coincide.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, linear ? share : glm::smoothstep(0.0f, 1.0f, share));
}

float SecondsOfKey(const Node& entry) {
  try {
    return As<float>(Node(Node::Kind::Plain, entry.Key()));
  } catch (const ContentError&) {
    entry.Fail("expected a time in seconds");
  }
}

}  // namespace engine
