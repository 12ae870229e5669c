#pragma once

#include "engine/scene/layers.h"
#include "world/enemies/attacks/range_attack.h"

namespace engine {
class LineRenderer;
}

namespace Scripts {

/// Points a thin line at the hero while it aims, holds it still, and at the blow burns whoever is left on it.
class BeamAimLine : public RangeAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnAimState() override;
  void OnAttackState() override;
  void AttackAction() override;
  void StopAttack() override;
  void Die() override;

  engine::Routine FaceTarget();
  engine::Routine Flare();
  engine::Vec3 Origin() const;
  bool IsOnBeam(const engine::Vec3& place) const;

  engine::Ref<engine::LineRenderer> aimLineRenderer;
  engine::LayerMask collideLayers;
  /// The line that shows the blow itself, and how far to each side that burns.
  engine::Ref<engine::LineRenderer> beamRenderer;
  float beamRadius = 0.5f;
  /// The blow is shown from this far ahead of the model's middle, with the effect at both its ends.
  float beamStart = 0;
  engine::Ref<engine::Template> endEffect;

  engine::Vec3 hitPoint;
};

}  // namespace Scripts
