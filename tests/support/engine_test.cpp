/*
 * Drives one application at a time through launch, frames and quit, and gathers what it logs.
 * Launch builds and starts it, the Run methods step it by frames of one fixed length, and Quit
 * keeps its time for a launch that may follow.
 */
#include "support/engine_test.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/net/http.h"
#include "engine/scene/log.h"
#include "engine/time/clock.h"

namespace testing {

void EngineTest::TearDown() {
  Quit();
  EXPECT_THAT(errors, IsEmpty()) << "errors were logged";
}

void EngineTest::Launch() {
  Quit();
  engine::Setup setup = MakeSetup();
  setup.dataFolder = dataFolder.Path();
  setup.seed = setup.seed.value_or(1);
  setup.clock = setup.clock.value_or(clock);
  application = std::make_unique<engine::Application>(std::move(setup));
  // Listens before BeforeStart and Start, so that what they log is caught too. An error goes into
  // both lists.
  engine::Log::Lines().Add([this](engine::LogLevel level, std::string_view line) {
    logLines.emplace_back(line);
    if (level >= engine::LogLevel::Error) errors.emplace_back(line);
  });
  BeforeStart();
  application->Start();
}

void EngineTest::Quit() {
  // The time must be read while the application still exists.
  if (application) clock = engine::Clock::Now();
  application.reset();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) application->RunFrame(kFrame);
}

void EngineTest::RunSeconds(float seconds) { RunFrames(int(std::lround(seconds / kFrame))); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  // A condition that already holds costs no frame, and the check after the loop covers the last
  // frame.
  for (float waited = 0; waited < seconds && !condition(); waited += kFrame) RunFrames(1);
  return condition();
}

void EngineTest::RunUntilAnswered(const std::function<bool()>& isBusy) {
  do {
    // One frame runs before the first check, so that work begun in that frame is waited for as
    // well.
    RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (engine::Http::PendingCount() > 0 || (isBusy && isBusy()));
}

engine::Object& EngineTest::Spawn(std::string yaml, engine::Object* parent) {
  const std::string path = "Fixtures/Spawn " + std::to_string(++spawnCount);
  engine::Assets::AddFile(path + ".yaml", std::move(yaml));
  return engine::Instantiate(engine::Assets::Load<engine::Template>(path), parent);
}

}  // namespace testing
