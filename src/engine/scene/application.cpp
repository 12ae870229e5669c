/*
 * Sets up the engine's shared state, runs the frame in a fixed order and winds the game down. The
 * constructor prepares storage, randomness, clock, types and asset folders, which Start then
 * relies on to load the scene. RunFrame may follow as often as the caller likes, and Quit sends
 * the game to the background before storage is flushed.
 */
#include "engine/scene/application.h"

#include <random>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalogue.h"
#include "engine/assets/type_registry.h"
#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/log.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/storage/data_folder.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {

Application::Application(Setup given) : setup(std::move(given)) {
  State<Application*>() = this;
  // Made first so that it goes last: other threads may post to it until their owners are freed.
  State<MainThreadQueue>();
  DataFolder::Open(setup.dataFolder);

  const std::uint64_t seed = setup.seed ? *setup.seed : std::random_device{}();
  // The two sources are seeded apart, with the seed and its complement, so drawing numbers from
  // one does not shift the sequence of the other. A given seed repeats both.
  Random::Rules() = RandomSource(seed);
  Random::Looks() = RandomSource(~seed);
  if (setup.clock) Clock::Set(*setup.clock);

  AddEngineTypes(State<TypeRegistry>());
  for (const auto addTypes : setup.types) addTypes(State<TypeRegistry>());
  for (const std::string& folder : setup.assetFolders) Assets::AddFolder(folder);
}

Application::~Application() {
  // An exception that left a destructor would end the program, hence the guard. If Quit has
  // already run, this call does nothing.
  Guarded("Quitting", [this] { Quit(); });
  State<Lifecycle>().Abandon();
}

Application& Application::Current() { return *State<Application*>(); }

void Application::Start() {
  for (const auto hook : setup.startUpHooks) hook();
  if (!setup.scene.empty()) Scene::Load(setup.scene);
  State<Catalogue>().ForgetDocuments();
  // A callback may have caught it, but the game must not be shown on what it made without the file.
  DataFolder::CheckReadable();
}

void Application::RunFrame(float realSeconds) {
  Timeline& timeline = State<Timeline>();
  Lifecycle& lifecycle = State<Lifecycle>();
  RoutineScheduler& routines = State<RoutineScheduler>();
  // A frame may hold no physics step or several, depending on how much time has built up.
  const int steps = timeline.BeginFrame(realSeconds);

  lifecycle.RunStarts();
  // The focus is given after the first starts have run, so components are started before they hear
  // of it. If the window has already reported it, nothing is sent again.
  if (timeline.frame == 1) SetFocus(true);

  Input::Step();
  State<MainThreadQueue>().Drain();
  Http::Poll();

  for (int i = 0; i < steps; ++i) RunPhysicsStep();
  lifecycle.RunFrames();
  routines.ResumeDue();

  // Animation and its events, then tweens.
  Animator::AdvanceAll();
  Tween::StepAll();

  // Layout and camera.
  Camera::UpdateAll();

  // Destruction comes after all the updates and before drawing, so what was destroyed in this
  // frame is no longer drawn.
  lifecycle.RunDestruction();
  Guarded("Reloading", Scene::ReloadIfAsked);

  drawing();
  routines.ResumeAtEndOfFrame();

  DataFolder::Commit();
}

void Application::RunPhysicsStep() {
  Timeline& timeline = State<Timeline>();
  ++timeline.step;
  // The flag covers the components' own steps and the physics, so code called from either can tell
  // that it runs inside a step.
  timeline.isInStep = true;
  State<Lifecycle>().RunPhysicsSteps();
  Physics::Step();
  timeline.isInStep = false;
}

void Application::SetFocus(bool focus) {
  // The new value is stored before anyone is told, and only a change is passed on, so repeated
  // window events cause no repeated callbacks.
  if (std::exchange(hasFocus, focus) != focus) State<Lifecycle>().Notify(&Component::OnFocus, focus);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) != paused) State<Lifecycle>().Notify(&Component::OnPause, paused);
}

void Application::Quit() {
  // Marked at once, so a second call, such as the destructor's, returns here.
  if (std::exchange(hasQuit, true)) return;
  SetFocus(false);
  SetPaused(true);
  // The flush comes last so that whatever the focus and pause callbacks have saved is included.
  DataFolder::Flush();
}

}  // namespace engine
