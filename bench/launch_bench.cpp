#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/render/window_loop.h"
#include "frame_times.h"
#include "playtest/player/profiles.h"
#include "support/temporary_folder.h"

namespace {

constexpr int kLaunches = 7;

/// Starts the real program, without a window or a loudspeaker, and stops it once it has shown its first picture.
bool Launch(const std::string& dataFolder, bench::FrameTimes& times) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("hollow-spire");
  const std::string command = fmt::format(
      "echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec '{}' --size 540x960 --data-dir '{}' 2>&1",
      program.string(), dataFolder);
  times.Begin();
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  int process = 0;
  if (!output || std::fscanf(output.get(), "%d", &process) != 1) return false;
  bool isShown = false;
  for (char line[256]; std::fgets(line, sizeof line, output.get());) {
    if (std::string_view(line).find(engine::kFirstPictureNotice) == std::string_view::npos) continue;
    times.Lap();
    isShown = true;
    kill(process, SIGTERM);
  }
  return isShown;
}

/// The first launch, which may have to fill the driver's cache of shaders, is not counted.
void LaunchToMenu(benchmark::State& state) {
  const testing::TemporaryFolder folder;
  {
    playtest::Session session({.dataFolder = folder.Path(), .draws = false});
    playtest::WriteStrongProfile(session);
  }
  bench::FrameTimes cold;
  bench::FrameTimes warm;
  if (!Launch(folder.Path(), cold)) return state.SkipWithError("hollow-spire showed no picture");
  for ([[maybe_unused]] auto round : state) Launch(folder.Path(), warm);
  warm.Report(state);
}
BENCHMARK(LaunchToMenu)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

}  // namespace
