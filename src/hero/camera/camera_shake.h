#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Shakes the camera beside it for a moment at every `ShakeCameraEvent`. The first shake to end ends them all.
class CameraShake : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void StartShaking() { StartRoutine(CastNoise()); }

 private:
  void OnCreate() override;
  engine::Routine CastNoise();
  void SetNoise(float amplitude, float frequency) const;

  float amplitudeGain = 0;
  float frequencyGain = 0;
  float shakeTime = 0;
};

}  // namespace Scripts
