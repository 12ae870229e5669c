#pragma once

#include <vector>

#include "core/game_state/game_state_manager.h"
#include "engine/scene/component.h"

namespace Scripts {

class AbilitySettings;

/// The turning container at the hero's centre. It takes each new aura, spreads the auras over half a turn (each
/// reaches out to both sides), and removes them when the run ends.
class AurasHolder : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The aura keeps working from this `damage`, whatever the hero gains later.
  void AddAura(const AbilitySettings& instanceAbility, float damage);

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnGameStateChange(const GameStateChangeEvent& event);

  engine::Routine RecalculateAurasPosition();

  /// Degrees a second.
  float rotateSpeed = 0;

  std::vector<engine::Ref<engine::Object>> auras;
  /// The newest shield. Shields turn by themselves, and take no place among the others.
  engine::Ref<engine::Object> shieldAura;
};

}  // namespace Scripts
