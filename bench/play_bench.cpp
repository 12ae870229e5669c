#include <benchmark/benchmark.h>

#include "frame_times.h"
#include "playtest/player/player.h"
#include "veteran.h"

namespace {

/// A player looks at the menu for a moment before reaching for the button.
constexpr int kFramesInMenu = 60;
/// From the press through the room's opening cover and its fading, and on until the room has stood for a second.
constexpr int kFramesTimed = 90;

/// The frames from a tap on PLAY to the first room settled, the first time in a process. Every frame is drawn, those
/// of the press and the release too, as in the window.
void PlayFromMenu(benchmark::State& state) {
  bench::FrameTimes times;
  for ([[maybe_unused]] auto round : state) {
    bench::Veteran game;
    playtest::Session& session = game.session;
    playtest::Player(session).CloseAllPanels();
    session.WaitFor("World/Play");
    for (int frame = 0; frame < kFramesInMenu; ++frame) {
      session.RunFrames(1);
      session.Draw();
    }
    const engine::Vec2 play = playtest::Driver::CenterOf(session.Require("World/Play"));
    times.Begin();
    for (int frame = 0; frame < kFramesTimed; ++frame) {
      if (frame == 0) session.Press(play);
      if (frame == 1) session.Release();
      session.RunFrames(1);
      session.Draw();
      times.Lap();
    }
    if (playtest::Player::IsInMenu()) return state.SkipWithError("the run did not start");
  }
  times.Report(state);
}
BENCHMARK(PlayFromMenu)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
