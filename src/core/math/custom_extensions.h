#pragma once

#include <functional>
#include <vector>

#include "engine/math/vectors.h"

namespace Palvanteer {

/// The weighted pick behind every roll of the game, and a few conversions.
class CustomExtensions {
 public:
  /// An index, each as likely as its weight. A weight of 0 never wins; with no positive weight the answer is 0.
  static int GetRandomIndexByValueAsChance(const std::vector<float>& elements);

  /// The same pick among any items, given how to weigh one.
  template <class Items, class Weigh>
  static int GetRandomIndexByValueAsChance(const Items& items, Weigh weigh) {
    std::vector<float> weights;
    for (const auto& item : items) weights.push_back(std::invoke(weigh, item));
    return GetRandomIndexByValueAsChance(weights);
  }

  /// Whether a chance of so many percent came up.
  static bool RollPercent(float percent) { return GetRandomIndexByValueAsChance({100 - percent, percent}) == 1; }

  /// The heading of a flat direction, clockwise from +y, in [0, 360).
  static float ToAngle(engine::Vec2 vector2);
  /// Counter-clockwise from +x, so not the inverse of `ToAngle`.
  static engine::Vec2 FromAngleToDirectionVector(float angle);

  /// Pushes anything that has a planar `Position`, `AddForce` and `AddTorque` away from a blast.
  template <class PlanarBody>
  static void AddExplosionForce2D(PlanarBody& body, engine::Vec2 position, float force, float radius,
                                  float upliftModifier, float torqueModifier) {
    constexpr float kTorqueScale = 0.0025f;
    const engine::Vec2 away = body.Position() - position;
    const engine::Vec2 push = engine::Normalized(away) * ((1 - glm::length(away) / radius) * force);
    body.AddForce(push);
    body.AddTorque(glm::length(push) * glm::sin(ToAngle(away) * torqueModifier * kTorqueScale));
    body.AddForce(engine::Vec2{0, upliftModifier / radius * force});
  }

  /// Sets the alpha of an image, a sprite or a text; `source` may be empty.
  template <class Pointer>
  static void SetTransparency(const Pointer& source, float pTransparency) {
    if (source) source->SetColor(source->GetColor().WithAlpha(pTransparency));
  }
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::CustomExtensions;
}  // namespace Scripts
