/*
 * Checks coroutines that belong to a component, and hooks that call component methods. The
 * routines write marks into their worker's trace, so its text shows which of them ran, in what
 * order and in which frame.
 */
#include "engine/scene/hook.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Routine;

class Worker : public engine::Component {
 public:
  Routine EveryFrame(char mark) {
    for (;;) {
      trace += mark;
      co_await engine::NextFrame{};
    }
  }
  Routine AfterASecond() {
    co_await engine::Seconds{1};
    trace += "scaled ";
  }
  Routine AfterARealSecond() {
    co_await engine::RealSeconds{1};
    trace += "real ";
  }
  // Switching its own object off does not cut the routine short at that line: it runs on to the
  // next co_await and is never resumed from there.
  Routine SwitchOff() {
    co_await engine::NextFrame{};
    Owner().SetActive(false);
    trace += "off";
    co_await engine::NextFrame{};
    trace += " and on";
  }

  void OnStart() override {
    if (startsWork) StartRoutine(EveryFrame('s'));
  }
  void Hear(char mark) { trace += mark; }

  bool startsWork = false;
  std::string trace;
};

class Routines : public EngineTest {
 protected:
  static Worker& NewWorker() { return engine::Object::Create("Worker").Add<Worker>(); }
};

TEST_F(Routines, RunAtOnceThenOnceAFrameAndStopByNameOrHandle) {
  Worker& worker = NewWorker();
  worker.startsWork = true;
  worker.StartRoutine("loop", worker.EveryFrame('a'));
  // The same name does not replace the first routine: both run, and StopRoutine ends both.
  worker.StartRoutine("loop", worker.EveryFrame('b'));
  const engine::RoutineHandle handle = worker.StartRoutine(worker.EveryFrame('c'));
  EXPECT_EQ(worker.trace, "abc");
  RunFrames(1);
  worker.StopRoutine("loop");
  RunFrames(1);
  handle.Stop();
  RunFrames(1);
  EXPECT_EQ(worker.trace,
            "abc"
            "sabc"
            "cs"
            "s");
}

TEST_F(Routines, OnlyScaledWaitsStandStillWithTime) {
  Worker& worker = NewWorker();
  worker.StartRoutine(worker.AfterASecond());
  worker.StartRoutine(worker.AfterARealSecond());
  engine::Time::SetScale(0);
  // Two real seconds pass while scaled time stands still, so the scaled wait still has its whole
  // second ahead: 0.9 is too little, 1.1 is enough.
  RunSeconds(2);
  engine::Time::SetScale(1);
  RunSeconds(0.9f);
  EXPECT_EQ(worker.trace, "real ");
  RunSeconds(0.2f);
  EXPECT_EQ(worker.trace, "real scaled ");
}

TEST_F(Routines, EndWithDeactivationEvenFromWithinAndDoNotStartWhileInactive) {
  Worker& worker = NewWorker();
  worker.StartRoutine(worker.SwitchOff());
  RunFrames(1);
  // Starting on an inactive object hands back a handle that is not running, and the mark x never
  // reaches the trace.
  EXPECT_FALSE(worker.StartRoutine(worker.EveryFrame('x')).IsRunning());
  worker.Owner().SetActive(true);
  // Switching the object on again does not revive the routine that ended with it.
  RunFrames(3);
  EXPECT_EQ(worker.trace, "off");
}

using Hooks = Routines;

TEST_F(Hooks, ServeASnapshotRemoveOneOccurrenceAndDropTheGone) {
  Worker& worker = NewWorker();
  Worker& doomed = NewWorker();
  engine::Hook<char> hook;
  // Each call goes to the handlers present when it began. For a, one of two entries is removed but
  // both still run; for b, the last is removed but still runs; for c, none is left.
  hook.Add([&](char) { hook.Remove(&worker, &Worker::Hear); });
  hook.Add(&worker, &Worker::Hear);
  hook.Add(&worker, &Worker::Hear);
  hook.Add(&doomed, [](char) { ADD_FAILURE() << "its owner is gone"; });
  doomed.Owner().Destroy();
  // Destruction is deferred, so a frame must pass before the owner is really gone and its handler
  // is dropped.
  RunFrames(1);
  for (const char mark : {'a', 'b', 'c'}) hook(mark);
  EXPECT_EQ(worker.trace, "aab");
}

}  // namespace
}  // namespace testing
