#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Fits the camera beside it to the screen's shape, and has it follow the hero once there is one.
class CameraSizeSetter : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetOrthographicSize();

 private:
  void OnCreate() override;

  /// Half the width that a tall screen shows.
  float margine = 0;
};

}  // namespace Scripts
