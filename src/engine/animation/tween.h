#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/scene/listener.h"
#include "engine/scene/object.h"

namespace engine {

struct RunningTween;

/// A value of some target, changed over time. It starts by itself, and the handle need not be kept:
///
///     Tween::Scale(object, Vec3{1}, 0.2f).SetEase(Ease::OutBack).Unscaled().OnComplete({this, &Panel::Opened});
///
/// It reads its first value when its delay is over, and ends exactly on the last. It runs on while the target is
/// inactive, and ends silently when the target is gone. The ease is `OutQuad` unless another is set.
class Tween {
 public:
  /// Sets the value for an eased progress.
  using Step = std::function<void(float)>;

  Tween() = default;

  /// The general form: `begin` is called once, when the delay is over.
  static Tween Start(const Entity& target, float duration, std::function<Step()> begin);

  /// A property by its getter and setter: `Tween::To(*image, &Image::Fill, &Image::SetFill, 1.0f, 0.25f)`.
  template <class Target, class Get, class Set>
  static Tween To(Target& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, Target&>> end,
                  float duration) {
    return Start(target, duration, [target = &target, get, set, end]() -> Step {
      return [=, start = std::invoke(get, *target)](float t) { std::invoke(set, *target, start * (1 - t) + end * t); };
    });
  }

  static Tween Move(Object& object, const Vec3& position, float duration);
  static Tween MoveLocal(Object& object, const Vec3& position, float duration);
  static Tween Scale(Object& object, const Vec3& scale, float duration);
  /// To a rotation in the world, by the shortest way.
  static Tween Rotate(Object& object, const Quat& rotation, float duration);
  /// By Euler angles, which may be more than a turn. With `Repeat`, each round goes on from the last.
  static Tween RotateBy(Object& object, const Vec3& degrees, float duration);
  /// To a place in the world, in `hops` arcs of that height. Linear unless another ease is set.
  static Tween Jump(Object& object, const Vec3& position, float height, int hops, float duration);
  /// Fading jolts of up to `strength` around where it began, `vibrations` a second; `offset` is given each one.
  static Tween Shake(const Entity& target, float duration, float strength, int vibrations, float randomDegrees,
                     std::function<void(Vec2)> offset);

  /// Ends every tween of the target where it is, without completion.
  static void KillAll(const Entity& target);
  /// The application's step.
  static void StepAll();

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Runs on real time.
  Tween Unscaled() const;
  /// Begins again for ever, each round from the values that the last one left.
  Tween Repeat() const;
  Tween OnComplete(Listener<> listener) const;

  bool IsRunning() const;
  void Kill() const;

 private:
  explicit Tween(std::weak_ptr<RunningTween> tween) : tween(std::move(tween)) {}

  template <class Value>
  Tween With(Value RunningTween::*setting, Value value) const;

  std::weak_ptr<RunningTween> tween;
};

}  // namespace engine
