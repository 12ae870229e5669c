/*
 * Runs the game inside this process as a chain of launches on one data folder. `Open` builds an
 * application from the options and a clock without starting it, `Start` runs its first frames
 * once, and `Quit` destroys it and opens the next. The display and the list of logged errors
 * belong to the session, so they outlast a launch.
 */
#include "playtest/session.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/game_setup.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/log.h"
#include "engine/time/clock.h"

namespace playtest {

Session::Session(SessionOptions given) : options(std::move(given)) {
  // Made before `Open`, which attaches the display to the new launch.
  if (options.draws) {
    display = std::make_unique<engine::Display>(engine::DisplayOptions{.size = options.size, .offscreen = true});
  }
  // A fixed starting time keeps the machine's clock out of the results.
  Open(engine::DateTime::FromDate(2026, 3, 2) + engine::TimeSpan::FromHours(12));
}

// Defined here because the header only declares `engine::Display`, and deleting it needs the full
// type.
Session::~Session() = default;

void Session::Start() {
  if (std::exchange(isStarted, true)) return;
  application->Start();
  RunFrames(2);
}

void Session::Quit() {
  // Read while the old launch exists and handed to the next, so that game time runs on instead of
  // falling back to the starting time.
  const engine::DateTime now = engine::Clock::Now();
  // Emptied first, because `Open` would otherwise build the new application while the old one was
  // still alive.
  application.reset();
  ++options.seed;
  Open(now);
}

void Session::QuitToDevelopmentBuild() {
  options.isDevelopmentBuild = true;
  Quit();
}

void Session::Draw() {
  if (display) display->Draw();
}

void Session::Screenshot(const std::string& path) {
  if (!display) return;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  display->Capture().SavePng(path);
}

void Session::ExpectError(std::string_view text) {
  const auto found =
      std::ranges::find_if(errors, [&](const std::string& line) { return line.find(text) != line.npos; });
  if (found == errors.end()) throw Failure(fmt::format("no error with '{}' was logged", text));
  // Forgets one match; the same error logged twice has to be expected twice.
  errors.erase(found);
}

void Session::CheckNoErrors() const {
  if (!errors.empty()) throw Failure(fmt::format("{} error(s) were logged, first: {}", errors.size(), errors.front()));
}

void Session::Open(engine::DateTime clock) {
  engine::Setup setup = Scripts::GameSetup(options.dataFolder);
  setup.seed = options.seed;
  setup.clock = clock;
  setup.isDevelopmentBuild = options.isDevelopmentBuild;
  application = std::make_unique<engine::Application>(std::move(setup));
  isStarted = false;
  engine::Log::Lines().Add([this](engine::LogLevel level, std::string_view line) {
    if (level < engine::LogLevel::Error) return;
    errors.emplace_back(line);
    fmt::print(stderr, "logged: {}\n", line);
  });
  if (display) return display->Attach();
  const engine::Vec2 size(options.size);
  // Scales to the usual width and keeps the shape: if that width were 1080, a size of 540 by 960
  // would give 1080 by 1920.
  engine::Graphics::SetCanvasSize(size * (engine::Graphics::kUsualCanvas.x / size.x));
}

}  // namespace playtest
