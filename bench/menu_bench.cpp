#include <benchmark/benchmark.h>

#include "engine/render/gl/quad_painter.h"
#include "engine/render/graphics.h"
#include "engine/storage/save_file.h"
#include "engine/ui/canvas.h"
#include "frame_times.h"
#include "playtest/player/player.h"
#include "veteran.h"

namespace {

constexpr int kFrames = 100;
constexpr int kLevelWithEveryTab = 10;
/// A player looks at the menu for a moment before the first tap, and meanwhile the driver is made ready.
constexpr int kFramesBeforeTaps = 60;

/// The game's own work in a frame that nobody touches: the rules, the layout and the list of quads, but no drawing.
double OwnWork(playtest::Session& session) {
  engine::PictureCache pictures;
  engine::QuadList quads;
  const engine::Vec2 canvas = engine::Graphics::CanvasSize();
  bench::FrameTimes times;
  for (int frame = 0; frame < kFrames; ++frame) {
    session.RunFrames(1);
    engine::QuadPainter painter(pictures, quads, canvas, {0, 0}, playtest::SessionOptions().size);
    engine::PaintInterface(painter);
    times.Lap();
  }
  return times.Percentile(50);
}

/// Drawn frames of the menu that those taps lead to, from the last tap on.
void Menu(benchmark::State& state, const std::vector<const char*>& taps) {
  bench::Veteran game;
  engine::SaveFile::Save("CGL", kLevelWithEveryTab);
  playtest::Player(game.session).CloseAllPanels();
  for (int frame = 0; frame < kFramesBeforeTaps; ++frame) {
    game.session.RunFrames(1);
    game.session.Draw();
  }
  for (const char* path : taps) {
    game.session.WaitFor(path);
    game.session.Draw();
    game.session.Tap(path);
  }
  bench::FrameTimes times;
  for ([[maybe_unused]] auto round : state) {
    game.session.RunFrames(1);
    game.session.Draw();
    times.Lap();
  }
  times.Report(state);
  state.counters["own_work_ms"] = OwnWork(game.session);
}

void Shape(benchmark::internal::Benchmark* menu) { menu->Iterations(kFrames)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Menu, World, {})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Locations, {"World/Location"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Settings, {"Settings Button"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Shop, {"Shop Tab"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Equipment, {"Equipment Tab"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Heroes, {"Equipment Tab", "Characters/Heroes"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Talents, {"Talents Tab"})->Apply(Shape);
BENCHMARK_CAPTURE(Menu, Events, {"Events Tab"})->Apply(Shape);

}  // namespace
