#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/application.h"
#include "support/temporary_folder.h"

namespace testing {

/// A test with a running application on an empty data folder, a fixed seed and a fixed clock. An error that is logged
/// and not taken by `TakeErrors` fails it.
class EngineTest : public Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override { Launch(); }
  void TearDown() override;

  /// What `Launch` starts; by default the bare engine.
  virtual engine::Setup MakeSetup() { return {}; }
  /// Called by `Launch` before the start-up hooks: the place for fixtures that the start-up must see.
  virtual void BeforeStart() {}

  /// Starts the application. One that is running is quit first, and the new one goes on with its folder and clock.
  void Launch();
  void Quit();

  void RunFrames(int count);
  void RunSeconds(float seconds);
  /// False when the condition still does not hold after `seconds`.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
  /// Runs frames, in real time, until every request has its answer and `isBusy`, if given, no longer holds.
  void RunUntilAnswered(const std::function<bool()>& isBusy = {});

  /// Lets content name a test's own components and assets.
  template <class... Types>
  static void AddTypes() {
    engine::State<engine::TypeRegistry>().Add<Types...>();
  }
  /// A copy of the template that `yaml` describes.
  engine::Object& Spawn(std::string yaml, engine::Object* parent = nullptr);

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  TemporaryFolder dataFolder;
  std::unique_ptr<engine::Application> application;
  /// Every line that was logged, of any level.
  std::vector<std::string> logLines;

 private:
  engine::DateTime clock = engine::DateTime::FromDate(2026, 3, 2) + engine::TimeSpan::FromHours(12);
  std::vector<std::string> errors;
  int spawnCount = 0;
};

}  // namespace testing
