#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>

#include "engine/time/time.h"
#include "playtest/player/player.h"
#include "progression/energy/game_energy_manager.h"
#include "veteran.h"
#include "world/locations/location_manager.h"

namespace {

constexpr int kRuns = 20;
constexpr int kRoomsOfAShortRun = 10;
/// Often enough to meet nearly every picture and mesh.
constexpr int kFramesPerDrawn = 60;
/// Fewer will do after the second run, by when real play too has filled the caches.
constexpr int kFramesPerDrawnLater = 600;

/// A figure of this process from the kernel, such as "VmRSS:".
double Mebibytes(std::string_view name) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != name;) continue;
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

/// Hands back what earlier benchmarks have freed, and starts the record of the peak anew.
void ForgetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

void DrawEvery(const int& frames, playtest::Session& session) {
  engine::Application::Current().drawing.Add([&frames, &session] {
    if (engine::Time::Frame() % frames == 0) session.Draw();
  });
}

void MemoryOfARun(benchmark::State& state) {
  bench::Veteran game;
  ForgetPeak();
  playtest::Player player(game.session);
  DrawEvery(kFramesPerDrawn, game.session);
  for ([[maybe_unused]] auto round : state) state.counters["rooms"] = player.PlayRun().room;
  state.counters["peak_MiB"] = Mebibytes("VmHWM:");
}
BENCHMARK(MemoryOfARun)->Iterations(1)->Unit(benchmark::kSecond);

/// Past the first boss, and then back to the menu.
void PlayShortRun(playtest::Session& session, playtest::Player& player) {
  player.PlayUntil([&] {
    return Scripts::LocationManager::CurrentRoomIndex() > kRoomsOfAShortRun && playtest::Driver::CanTap("Pause Button");
  });
  session.RunFrames(1);
  session.Tap("Pause Button");
  session.Wait(1);
  session.Tap("Pause/Quit");
  session.Wait(1);
  if (!playtest::Player::IsInMenu()) player.PlayRun();
  player.CloseAllPanels();
}

/// Runs in the first location, all in one launch.
void MemoryOfManyRuns(benchmark::State& state) {
  bench::Veteran game;
  ForgetPeak();
  playtest::Player player(game.session);
  int framesPerDrawn = kFramesPerDrawn / 2;
  DrawEvery(framesPerDrawn, game.session);
  std::vector<double> after;
  for ([[maybe_unused]] auto round : state) {
    Scripts::GameEnergyManager::RestoreEnergy();
    Scripts::LocationManager::ChangeLocation(0);
    PlayShortRun(game.session, player);
    after.push_back(Mebibytes("VmRSS:"));
    if (after.size() == 2) framesPerDrawn = kFramesPerDrawnLater;
  }
  state.counters["run_2_MiB"] = after[1];
  state.counters["run_20_MiB"] = after.back();
  state.counters["growth_percent"] = (after.back() / after[1] - 1) * 100;
}
BENCHMARK(MemoryOfManyRuns)->Iterations(kRuns)->Unit(benchmark::kSecond);

}  // namespace
