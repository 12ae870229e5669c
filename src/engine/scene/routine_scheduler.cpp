/*
 * Runs coroutines in slices on the main loop's timeline. Each `co_await` stores a wait in the
 * promise, and the two resume passes compare it with the current frame and clock. Stopping or
 * finishing only sets a flag, which the passes skip and Sweep later uses to drop the entry.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/scene/log.h"
#include "engine/scene/state.h"
#include "engine/time/time.h"

namespace engine {
namespace {

using Kind = Routine::Wait::Kind;

double TimeOn(Kind kind, const Timeline& timeline) {
  return kind == Kind::ScaledTime ? timeline.sinceStart : timeline.realSinceStart;
}

}  // namespace

std::suspend_always Routine::promise_type::Begin(Wait::Kind kind, float length) {
  const Timeline& timeline = State<Timeline>();
  wait = {kind, TimeOn(kind, timeline) + length, timeline.frame};
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto running = routine.lock();
  return running && !running->isStopped;
}

void RoutineHandle::Stop() const {
  if (const auto running = routine.lock()) running->isStopped = true;
}

void RoutineScheduler::Start(const std::shared_ptr<RunningRoutine>& routine) {
  routines.push_back(routine);
  Resume(*routine);
}

template <class IsDue>
void RoutineScheduler::ResumeWhere(IsDue isDue) {
  // The count is taken first and entries are reached by index, because a resumed routine may start
  // another: that grows the vector, and the newcomer has already run to its first wait.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    RunningRoutine& running = *routines[i];
    if (!running.isStopped && isDue(running.routine.coroutine.promise().wait)) Resume(running);
  }
}

void RoutineScheduler::ResumeDue() {
  const Timeline& timeline = State<Timeline>();
  ResumeWhere([&](const Routine::Wait& wait) {
    // A wait of length 0, such as NextFrame, is due by the clock at once; the frame test is what
    // holds it back.
    return wait.kind != Kind::EndOfFrame && wait.beganInFrame < timeline.frame &&
           TimeOn(wait.kind, timeline) >= wait.until;
  });
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  ResumeWhere([](const Routine::Wait& wait) { return wait.kind == Kind::EndOfFrame; });
}

void RoutineScheduler::Sweep() {
  std::erase_if(routines, [](const auto& running) { return running->isStopped; });
}

void RoutineScheduler::Resume(RunningRoutine& running) {
  Guarded(running.ownerType, [&] { running.routine.coroutine.resume(); });
  // A routine that threw also counts as done, since its promise rethrows.
  if (running.routine.coroutine.done()) running.isStopped = true;
}

}  // namespace engine
