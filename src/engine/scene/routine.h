#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

/// Waits for the next frame, also at time scale 0. No wait but `EndOfFrame` ends in the frame that began it.
struct NextFrame {};
/// Waits on scaled time.
struct Seconds {
  float length;
};
/// Waits on real time.
struct RealSeconds {
  float length;
};
/// Waits until this frame has been drawn.
struct EndOfFrame {};

/// Work that a component spreads over frames: a coroutine, run by `Component::StartRoutine`.
///
/// It can await the four waits above and nothing else, because g++ 12 corrupts memory when a `co_await` expression
/// owns anything. Wait for a condition with a loop, take parameters by value, and never make a lambda a routine.
class [[nodiscard]] Routine {
 public:
  /// What a suspended routine is waiting for.
  struct Wait {
    enum class Kind { ScaledTime, RealTime, EndOfFrame };
    Kind kind = Kind::RealTime;
    double until = 0;
    std::int64_t beganInFrame = 0;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(NextFrame) { return Begin(Wait::Kind::RealTime, 0); }
    std::suspend_always await_transform(Seconds seconds) { return Begin(Wait::Kind::ScaledTime, seconds.length); }
    std::suspend_always await_transform(RealSeconds seconds) { return Begin(Wait::Kind::RealTime, seconds.length); }
    std::suspend_always await_transform(EndOfFrame) { return Begin(Wait::Kind::EndOfFrame, 0); }

    std::suspend_always Begin(Wait::Kind kind, float length);

    Wait wait;
  };

  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class RoutineScheduler;

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

struct RunningRoutine;

/// Names one started routine. To wait for it: `while (handle.IsRunning()) co_await NextFrame{};`
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait, and no further.
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> routine;
};

}  // namespace engine
