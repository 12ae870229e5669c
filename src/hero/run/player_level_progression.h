#pragma once

#include <vector>

#include "core/math/progressions.h"
#include "engine/math/curve.h"

namespace Scripts {

struct ExperienceValue;

/// How much experience the levels of a run need, and how a location's rooms share it out.
class PlayerLevelProgression : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override;

  int MaxLevel() const { return maxLevel; }
  /// What that level needs before the next.
  float Need(int level) const { return requiredExperienceProgression->Evaluate(level); }
  /// What each room but the entry yields, so that the whole location pays for every level.
  std::vector<ExperienceValue> ShareAmong(int roomCount) const;

 private:
  int maxLevel = 0;
  engine::Ref<GeometricProgression> requiredExperienceProgression;
  /// The share of all experience that has been handed out, over the way through the location.
  engine::Curve progressionCurve;
};

}  // namespace Scripts
