#pragma once

#include <optional>
#include <vector>

namespace Scripts {

/// What the run's abilities add to the hero's attack speed.
///
/// A speed-up reports its size a frame after it was chosen, and a double shot costs a share of whatever came before it.
/// The steps are therefore kept in the order of choice, so that a resumed run, which replays them all in one frame,
/// comes out at the speed that it was saved with.
class AttackSpeedBonus {
 public:
  /// Keeps the place of the run's `count`th speed-up.
  void ExpectSpeedUp(int count) { steps.push_back({.count = count}); }
  /// Gives the oldest expected speed-up its size; one that was not expected counts as the `count`th.
  void AddSpeedUp(float gain, int count);
  void AddDoubleShot() { steps.push_back({.isDoubleShot = true}); }

  float Over(float baseSpeed) const;

 private:
  struct Step {
    bool isDoubleShot = false;
    int count = 0;
    std::optional<float> gain = {};
  };

  std::vector<Step> steps;
};

}  // namespace Scripts
