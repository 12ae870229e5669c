#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "playtest/driver.h"

namespace engine {
class Display;
}

namespace playtest {

struct SessionOptions {
  std::string dataFolder;
  std::uint64_t seed = 1;
  /// Of the pictures; its shape chooses the layout.
  glm::ivec2 size{540, 960};
  /// Off, nothing needs GL, and screenshots are skipped.
  bool draws = true;
  bool isDevelopmentBuild = false;
};

/// The real game on one data folder, without a window and on a clock of its own, over any number of launches.
///
/// A launch is opened before it is started, so that stored values and the clock can be prepared in between.
class Session : public Driver {
 public:
  explicit Session(SessionOptions options);
  ~Session();

  /// Starts the open launch and runs its first frames, unless that was done.
  void Start();
  /// Quits as a player would, and opens the next launch.
  void Quit();
  /// As `Quit`; this and every later launch is a development build, with the debug tools.
  void QuitToDevelopmentBuild();

  /// Of the open launch; each takes the next.
  std::uint64_t Seed() const { return options.seed; }

  /// Draws a frame, for measuring.
  void Draw();
  void Screenshot(const std::string& path);

  /// Fails unless an error with this text in it was logged, and forgets that error.
  void ExpectError(std::string_view text);
  /// Fails if any other was.
  void CheckNoErrors() const;
  int ErrorCount() const { return int(errors.size()); }

 private:
  void Open(engine::DateTime clock);

  SessionOptions options;
  std::unique_ptr<engine::Display> display;
  std::vector<std::string> errors;
  std::unique_ptr<engine::Application> application;
  bool isStarted = false;
};

}  // namespace playtest
