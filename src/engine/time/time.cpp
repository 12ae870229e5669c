/*
 * Reads all game time from one `Timeline` in the scene state. `BeginFrame` moves that on once a
 * frame, turning real seconds into scaled time and whole physics steps.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/scene/state.h"

namespace engine {

float Time::Delta() {
  const Timeline& timeline = State<Timeline>();
  return timeline.isInStep ? kPhysicsStep : timeline.delta;
}

float Time::UnscaledDelta() { return State<Timeline>().unscaledDelta; }

double Time::SinceStart() { return State<Timeline>().sinceStart; }

double Time::RealSinceStart() { return State<Timeline>().realSinceStart; }

std::int64_t Time::Frame() { return State<Timeline>().frame; }

float Time::Scale() { return State<Timeline>().scale; }

void Time::SetScale(float scale) { State<Timeline>().scale = std::max(scale, 0.0f); }

int Timeline::BeginFrame(float realSeconds) {
  // After a stall the game slows down instead of leaping, so scaled time never outruns the physics.
  constexpr int kMostSteps = 5;
  ++frame;
  unscaledDelta = realSeconds;
  realSinceStart += realSeconds;
  // At most 5 * 0.02 = 0.1 s of scaled time passes in a frame, however long it really took.
  delta = std::min(realSeconds * scale, kMostSteps * Time::kPhysicsStep);
  sinceStart += delta;
  unstepped += delta;
  // Whole steps are taken out and the rest waits for the next frame: 0.01 left over plus 0.035
  // gives 2 steps and leaves 0.005.
  const int steps = int(unstepped / Time::kPhysicsStep);
  unstepped -= steps * double(Time::kPhysicsStep);
  return std::min(steps, kMostSteps);
}

}  // namespace engine
