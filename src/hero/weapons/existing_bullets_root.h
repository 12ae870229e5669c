#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Scripts {

/// On the hero's model: the places that its bullets start from, one bullet from each with every shot.
class ExistingBulletsRoot : public engine::Component {
 public:
  using Roots = std::vector<engine::Ref<engine::Object>>;

  void Describe(engine::Fields& fields) override;

  /// Leaves one forward root.
  void Reset();

  const Roots& ForwardBulletsRoot() const { return forwardBulletsRoot; }
  const Roots& BackwardBulletsRoot() const { return backwardBulletsRoot; }
  const Roots& SideBulletsRoot() const { return sideBulletsRoot; }
  const Roots& DiagonBulletsRoot() const { return diagonBulletsRoot; }

 private:
  void OnCreate() override;

  void AddForwardBulletRoot();
  void AddBackwardBulletRoot();
  void AddDiagonBulletRoot();
  void AddSideBulletRoot();

  engine::Object& AddRoot(Roots& group);
  void AddParallel(Roots& group, float z);
  void AddPair(Roots& group, float z);

  float distanceBetweenRoots = 0;
  float rootYPosition = 0.5f;

  Roots forwardBulletsRoot;
  Roots backwardBulletsRoot;
  Roots sideBulletsRoot;
  Roots diagonBulletsRoot;
};

}  // namespace Scripts
