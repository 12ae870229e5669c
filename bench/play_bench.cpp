#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "playtest/player/player.h"
#include "veteran.h"

namespace {

/// A player looks at the menu for a moment before reaching for the button.
constexpr int kFramesInMenu = 60;
/// From the tap through the room's opening cover and its fading, and on until the room has stood for a second.
constexpr int kFramesTimed = 90;

/// The frames from a tap on PLAY to the first room settled, the first time in a process.
void PlayFromMenu(benchmark::State& state) {
  bench::FrameTimes times;
  for ([[maybe_unused]] auto round : state) {
    bench::Veteran game;
    playtest::Player(game.session).CloseAllPanels();
    game.session.WaitFor("World/Play");
    for (int frame = 0; frame < kFramesInMenu; ++frame) {
      game.session.RunFrames(1);
      game.session.Draw();
    }
    game.session.Tap("World/Play");
    times.Begin();
    for (int frame = 0; frame < kFramesTimed; ++frame) {
      game.session.RunFrames(1);
      game.session.Draw();
      times.Lap();
    }
    if (playtest::Player::IsInMenu()) return state.SkipWithError("the run did not start");
  }
  times.Report(state);
}
BENCHMARK(PlayFromMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
