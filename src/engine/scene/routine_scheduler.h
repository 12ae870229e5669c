#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

/// A started routine. Stopping only marks it; the scheduler frees it when nothing can be inside it.
struct RunningRoutine {
  Routine routine;
  std::string name;
  std::string_view ownerType;
  bool isStopped = false;
};

/// Resumes the routines whose waits are over, in the order in which they were started.
class RoutineScheduler {
 public:
  /// Runs the routine up to its first wait.
  void Start(const std::shared_ptr<RunningRoutine>& routine);
  void ResumeDue();
  void ResumeAtEndOfFrame();
  /// Frees what has ended. Called before components are freed, since a routine's locals may still point into them.
  void Sweep();

 private:
  template <class IsDue>
  void ResumeWhere(IsDue isDue);
  static void Resume(RunningRoutine& running);

  std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace engine
