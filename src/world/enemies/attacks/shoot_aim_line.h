#pragma once

#include "engine/scene/layers.h"
#include "world/enemies/attacks/range_attack.h"

namespace engine {
class LineRenderer;
}

namespace Scripts {

/// Draws the way of each of its bullets while it aims, bounces included. The lines blink when the aim is fixed.
class ShootAimLine : public RangeAttack {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  static constexpr std::string_view kDoBlink = "DoBlink";

  void OnCreate() override;
  void OnAimState() override;
  void OnAttackState() override;
  void AttackAction() override;
  void StopAttack() override;
  void Die() override;

  engine::Routine FaceTarget();
  engine::Routine DoBlink();
  /// Finds the `points` of a shot that sets off that way.
  void CastAimLine(engine::Vec3 direction);
  /// Draws the line from the model through the `points`.
  void CastVisibleAimLine(engine::LineRenderer& line) const;
  engine::Vec3 LineStart() const;
  void ShowLines(bool isShown) const;
  void EmptyLines() const;

  engine::Ref<engine::Template> aimLineTemplate;
  engine::LayerMask collideLayers;

  /// One for each muzzle.
  std::vector<engine::Ref<engine::LineRenderer>> aimLineRenderer;
  /// Where the line that was cast last meets walls.
  std::vector<engine::Vec3> points;
};

}  // namespace Scripts
