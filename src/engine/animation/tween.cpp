/*
 * Changes values of entities over time. Starting a tween adds a `RunningTween` to a list in the
 * shared state, which owns it; the returned `Tween` holds a weak pointer, and its setters write
 * straight into the running record. `StepAll` advances the list, then takes out tweens that are
 * over or whose target is gone. Step functions here hold plain references to their objects, so a
 * tween may be advanced only while its target is alive.
 */
#include "engine/animation/tween.h"

#include <cmath>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {

struct RunningTween {
  void Advance();

  // `Start` sets `target`, `duration` and `begin` by position, so these three must stay first and
  // in this order.
  AnyRef target;
  float duration = 0;
  std::function<Tween::Step()> begin;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  bool isUnscaled = false;
  bool repeats = false;
  Listener<> onComplete;

  Tween::Step step;
  // Counts the delay too, so the time within a round is `elapsed - delay`.
  float elapsed = 0;
  bool isOver = false;
};

namespace {

using Tweens = std::vector<std::shared_ptr<RunningTween>>;

}  // namespace

void RunningTween::Advance() {
  const float delta = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
  elapsed += delta;
  // While time stands still nothing begins, steps or completes, even with no delay.
  if (delta == 0 || elapsed < delay) return;
  if (!step) step = begin();
  // With a duration of 0 this holds as soon as the delay is over, so the division below is not
  // reached.
  const bool isAtEnd = elapsed >= delay + duration;
  step(Eased(ease, isAtEnd ? 1 : (elapsed - delay) / duration));
  // The step may itself have killed this tween, and then the listener is not called.
  if (!isAtEnd || isOver) return;
  if (repeats) {
    // Keeps the overshoot and the delay already served: with delay 1 and duration 2, an `elapsed`
    // of 3.1 becomes 1.1, so the next round is 0.1 in and does not wait again. Clearing `step`
    // makes that round call `begin` afresh.
    elapsed -= duration;
    step = nullptr;
  } else {
    // Set before the call, so that the listener already finds the tween no longer running.
    isOver = true;
    onComplete();
  }
}

Tween Tween::Start(const Entity& target, float duration, std::function<Step()> begin) {
  return Tween(State<Tweens>().emplace_back(std::make_shared<RunningTween>(&target, duration, std::move(begin))));
}

Tween Tween::Move(Object& object, const Vec3& position, float duration) {
  return To(object, &Object::Position, &Object::SetPosition, position, duration);
}

Tween Tween::MoveLocal(Object& object, const Vec3& position, float duration) {
  return To(object, &Object::LocalPosition, &Object::SetLocalPosition, position, duration);
}

Tween Tween::Scale(Object& object, const Vec3& scale, float duration) {
  return To(object, &Object::LocalScale, &Object::SetLocalScale, scale, duration);
}

Tween Tween::Rotate(Object& object, const Quat& rotation, float duration) {
  return Start(object, duration, [&object, rotation]() -> Step {
    return [&object, rotation, start = object.Rotation()](float t) { object.SetRotation(Slerp(start, rotation, t)); };
  });
}

Tween Tween::RotateBy(Object& object, const Vec3& degrees, float duration) {
  return Start(object, duration, [&object, degrees]() -> Step {
    return [&object, degrees, start = object.LocalRotation()](float t) {
      // Scaling the angles lets 720 degrees make two full turns, which a blend between start and
      // end rotation would lose. Normalizing stops rounding errors from growing over repeated
      // rounds.
      object.SetLocalRotation(glm::normalize(FromEuler(degrees * t) * start));
    };
  });
}

Tween Tween::Jump(Object& object, const Vec3& position, float height, int hops, float duration) {
  const auto begin = [&object, position, height, hops]() -> Step {
    return [=, &object, start = object.Position()](float t) {
      const float hop = glm::fract(t * float(hops));
      // The parabola is 0 at both ends of a hop and `height` in its middle: with 2 hops, t = 0.25
      // gives hop = 0.5 and 4 * height * 0.25. At t = 1 the fraction is 0, so the jump lands on
      // `position`.
      object.SetPosition(Lerp(start, position, t) + kUp * (4 * height * hop * (1 - hop)));
    };
  };
  return Start(object, duration, begin).SetEase(Ease::Linear);
}

Tween Tween::Shake(const Entity& target, float duration, float strength, int vibrations, float randomDegrees,
                   std::function<void(Vec2)> offset) {
  // Each jolt goes roughly the other way, and less far, than the one before.
  const int count = std::max(int(float(vibrations) * duration), 2);
  std::vector<Vec2> stops(count + 1);
  float degrees = Random::Looks().Range(0.0f, 360.0f);
  // The first and last stops are left as they were created, so the shake sets out from there and
  // comes back. With strength 10 and a count of 5, the reach falls from 10 at stop 1 to 4 at stop
  // 4.
  for (int i = 1; i < count; ++i) {
    degrees += 180 + Random::Looks().Range(-randomDegrees, randomDegrees);
    const float reach = strength * float(count - i + 1) / float(count);
    stops[i] = Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))} * reach;
  }
  const Step step = [stops, count, offset = std::move(offset)](float t) {
    // At t = 1 the product equals `count`; clamping keeps `index + 1` inside `stops` and lets the
    // blend reach the last stop.
    const int index = std::clamp(int(t * float(count)), 0, count - 1);
    offset(Lerp(stops[index], stops[index + 1], t * float(count) - float(index)));
  };
  return Start(target, duration, [step] { return step; }).SetEase(Ease::Linear);
}

void Tween::KillAll(const Entity& target) {
  for (const auto& tween : State<Tweens>()) {
    // Only marks the tween, since a step or listener may call this while `StepAll` is going
    // through the list.
    if (tween->target.Target() == &target) tween->isOver = true;
  }
}

void Tween::StepAll() {
  Tweens& tweens = State<Tweens>();
  // Tweens started during the loop wait for the next call. They may also make the vector
  // reallocate, which leaves `tween` valid because it refers to the record and not to the list's
  // pointer.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    RunningTween& tween = *tweens[i];
    if (!tween.isOver && tween.target) Guarded("Tween", [&] { tween.Advance(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->isOver || !tween->target; });
}

template <class Value>
Tween Tween::With(Value RunningTween::*setting, Value value) const {
  // Once the tween has left the list the pointer is expired, and setting anything on an old handle
  // does nothing.
  if (const auto running = tween.lock()) (*running).*setting = std::move(value);
  return *this;
}

Tween Tween::SetEase(Ease ease) const { return With(&RunningTween::ease, ease); }

Tween Tween::SetDelay(float seconds) const { return With(&RunningTween::delay, seconds); }

Tween Tween::Unscaled() const { return With(&RunningTween::isUnscaled, true); }

Tween Tween::Repeat() const { return With(&RunningTween::repeats, true); }

Tween Tween::OnComplete(Listener<> listener) const { return With(&RunningTween::onComplete, std::move(listener)); }

bool Tween::IsRunning() const {
  const auto running = tween.lock();
  return running && !running->isOver && running->target;
}

void Tween::Kill() const { With(&RunningTween::isOver, true); }

}  // namespace engine
