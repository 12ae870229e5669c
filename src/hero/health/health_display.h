#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace Scripts {

/// The bar and the number above the hero. A debug build adds the power score.
class HealthDisplay : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void ApplyHealthState(float currentHealthValue, float maxHealthValue);
  void UpdatePowerLevelText();

 private:
  engine::Ref<engine::SpriteRenderer> healthStateBar;
  engine::Color heightHealthValueColor;
  engine::Color mediumHealthValueColor;
  engine::Color lowHealthValueColor;
  engine::Ref<engine::WorldText> currentHealthValueText;
  engine::Ref<engine::WorldText> powerLevelText;
};

}  // namespace Scripts
