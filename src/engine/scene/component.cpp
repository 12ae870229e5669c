#include "engine/scene/component.h"

#include "engine/assets/fields.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/state.h"

namespace engine {

std::string_view Component::TypeName() const { return type->name; }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  State<Lifecycle>().Refresh(*this);
}

void Component::DestroyComponent() { State<Lifecycle>().Doom(*this); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  if (isDestroyed || !owner->IsActiveInHierarchy()) return {};
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), std::string(name), type->name});
  std::erase_if(routines, [](const auto& earlier) { return earlier.expired(); });
  routines.push_back(running);
  State<RoutineScheduler>().Start(running);
  return RoutineHandle(running);
}

void Component::StopRoutine(std::string_view name) {
  for (const auto& routine : routines) {
    if (const auto running = routine.lock(); running && running->name == name) running->isStopped = true;
  }
}

void Component::StopAllRoutines() {
  for (const auto& routine : routines) RoutineHandle(routine).Stop();
  routines.clear();
}

std::function<void(std::string_view)> Component::FindAction(std::string_view name) {
  Fields fields(name);
  Describe(fields);
  return fields.TakeAction();
}

}  // namespace engine
