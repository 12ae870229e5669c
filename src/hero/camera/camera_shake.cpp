/*
 * Answers each `ShakeCameraEvent` with a routine that raises the camera's noise gains, waits for
 * `shakeTime` and sets them to zero.
 */
#include "hero/camera/camera_shake.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "hero/camera/shake_camera_event.h"

namespace Scripts {

void CameraShake::Describe(engine::Fields& fields) {
  fields("amplitudeGain", amplitudeGain);
  fields("frequencyGain", frequencyGain);
  fields("shakeTime", shakeTime);
}

void CameraShake::OnCreate() {
  PubSubManager::RegisterListener<ShakeCameraEvent>({this, &CameraShake::StartShaking}, true);
}

engine::Routine CameraShake::CastNoise() {
  SetNoise(amplitudeGain, frequencyGain);
  co_await engine::Seconds{shakeTime};
  // Zero is taken as the resting state. Gains that the camera had before the shake are not
  // restored.
  SetNoise(0, 0);
}

void CameraShake::SetNoise(float amplitude, float frequency) const {
  auto& camera = Owner().Require<engine::Camera>();
  camera.SetAmplitudeGain(amplitude);
  camera.SetFrequencyGain(frequency);
}

}  // namespace Scripts
