#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Removes an effect's object a while after it appears.
class TurnOffEffect : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override { StartRoutine(TurnOff()); }
  engine::Routine TurnOff();

  float waitTime = 0;
};

}  // namespace Scripts
