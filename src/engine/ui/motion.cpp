/*
 * Turns the real time since the last start into a change of scale, alpha, offset or angle, worked
 * out afresh in `Restyle`. Entrances follow `progress`, which stays at 1 once they are over; the
 * endless kinds follow `phase` or `wave`, which repeat every round.
 */
#include "engine/ui/motion.h"

#include <algorithm>
#include <numbers>

#include "engine/animation/ease.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kPopStartScale = 0.7f;
/// A moving entrance is opaque after a third of its time.
constexpr float kFadeHaste = 3;

}  // namespace

void Motion::Restart() { startedAt = Time::RealSinceStart(); }

void Motion::Describe(Fields& fields) {
  fields("kind", kind);
  fields("seconds", seconds);
  fields("amount", amount);
  fields("delay", delay);
}

void Motion::Restyle(Look& look) const {
  // The sign of `seconds` matters only to `Spin`, which takes its direction from it.
  const double rounds = (Time::RealSinceStart() - startedAt - delay) / std::abs(seconds);
  const float progress = float(std::clamp(rounds, 0.0, 1.0));
  // During the delay `rounds` is negative, yet -0.25 still gives a phase of 0.75. A delay thus
  // holds back an entrance but only shifts an endless movement.
  const float phase = float(rounds - std::floor(rounds));
  const float wave = std::sin(phase * 2 * std::numbers::pi_v<float>);
  switch (kind) {
    case Kind::PopIn:
      look.scale *= glm::mix(kPopStartScale, 1.0f, Eased(Ease::OutBack, progress));
      look.alpha *= std::min(progress * kFadeHaste, 1.0f);
      break;
    case Kind::FadeIn: look.alpha *= progress; break;
    case Kind::SlideIn:
      look.offset.y -= amount * (1 - Eased(Ease::OutCubic, progress));
      look.alpha *= std::min(progress * kFadeHaste, 1.0f);
      break;
    case Kind::Spin: look.degrees -= std::copysign(360 * phase, seconds); break;
    case Kind::Pulse: look.scale *= 1 + amount * (wave + 1) / 2; break;
    case Kind::Bob: look.offset.y += amount * wave; break;
    case Kind::Sway: look.degrees += amount * wave; break;
    case Kind::Glimmer: look.alpha *= 1 - amount * (wave + 1) / 2; break;
  }
}

}  // namespace engine
