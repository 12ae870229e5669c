#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/hook.h"
#include "engine/scene/state.h"
#include "engine/time/date_time.h"

namespace engine {

class TypeRegistry;

/// What a program tells the engine about the game that it is to run.
struct Setup {
  /// Where the content is; a later folder's file takes the place of an earlier one's.
  std::vector<std::string> assetFolders;
  /// The one folder that is written to.
  std::string dataFolder;
  /// Without one, every launch is another game.
  std::optional<std::uint64_t> seed;
  /// When given, the wall clock starts here and moves with the frames.
  std::optional<DateTime> clock;
  bool isDevelopmentBuild = false;

  /// Add the component and asset types that content may name, beside the engine's own.
  std::vector<void (*)(TypeRegistry&)> types;
  /// Run in order, before the scene loads.
  std::vector<void (*)()> startUpHooks;
  /// The path of the scene's template; may be empty.
  std::string scene;
};

/// One run of the game, from launch to quit. It owns all state and turns the frame; it needs no window, and whoever
/// holds it decides how long each frame is.
class Application {
 public:
  explicit Application(Setup setup);
  /// Quits, unless that was done, and frees everything without further callbacks.
  ~Application();

  static Application& Current();
  const Setup& Settings() const { return setup; }

  /// Runs the start-up hooks and loads the scene. An exception from either reaches the caller.
  void Start();
  void RunFrame(float realSeconds);

  void SetFocus(bool focus);
  void SetPaused(bool paused);
  /// Goes to the background, which is when the game saves, and flushes what is stored.
  void Quit();

  /// Called at the frame's drawing step; empty when nothing is drawn.
  Hook<> drawing;

 private:
  void RunPhysicsStep();

  StateStore store;
  Setup setup;
  bool hasFocus = false;
  bool isPaused = false;
  bool hasQuit = false;
};

}  // namespace engine
