#pragma once

#include <cstdint>

namespace engine {

/// The game's time, in seconds. Scaled time follows the time scale and stands still at 0; real time does neither.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  /// The scaled length of this frame; inside a physics step, the length of the step.
  static float Delta();
  static float UnscaledDelta();
  static double SinceStart();
  static double RealSinceStart();
  /// 0 during start-up, 1 in the first frame.
  static std::int64_t Frame();

  static float Scale();
  /// Takes effect with the next frame. A scale below 0 counts as 0.
  static void SetScale(float scale);
};

/// What `Time` reads. The application moves it, a frame at a time.
struct Timeline {
  /// Opens a frame that took `realSeconds`, and answers how many physics steps it owes.
  int BeginFrame(float realSeconds);
  /// How far the present lies between the last physics step and the next, in 0..1.
  float StepFraction() const { return float(unstepped / Time::kPhysicsStep); }

  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double sinceStart = 0;
  double realSinceStart = 0;
  double unstepped = 0;
  std::int64_t frame = 0;
  std::int64_t step = 0;
  bool isInStep = false;
};

}  // namespace engine
