#pragma once

#include <vector>

#include "world/enemies/movements/ground_movement.h"

namespace Scripts {

/// Vanishes and appears somewhere else, both on the cues of its clip. In between it cannot be touched or aimed at.
class TeleportMovement : public GroundMovement {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void MoveOn() override;
  void MoveAction() override;
  void StopMovement() override;
  engine::Routine UpdatePath();
  engine::Routine MoveLoop();
  void DisableColliders();
  void SetPresent(bool present);

  std::vector<engine::Ref<engine::Collider>> colliders;
  /// Played where it leaves and where it arrives.
  engine::Ref<engine::Template> effect;

  bool isPresent = true;
};

}  // namespace Scripts
