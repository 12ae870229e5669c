#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>

#include "core/game_state/game_state_manager.h"
#include "engine/time/time.h"
#include "frame_times.h"
#include "playtest/player/player.h"
#include "veteran.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

constexpr int kLastLocation = 4;
/// Only one in so many stretches of a boss fight is drawn, to keep the benchmark short.
constexpr int kStretchesPerDrawn = 4;
constexpr int kStretchFrames = 20;
constexpr int kRoomsChanged = 12;
constexpr int kFramesAfterChange = 10;

/// Often enough to have the rooms before drawn, and the interface's pictures made, as they would be in real play.
constexpr int kFramesPerUntimed = 60;

/// Plays a run and draws those frames for which `timesOf` gives somewhere to put their time. The player's thinking is
/// in that time too.
void PlayAndTime(int location, const std::function<bench::FrameTimes*()>& timesOf,
                 const std::function<bool()>& isDone) {
  bench::Veteran game;
  playtest::PreselectLocation(location);
  playtest::Player player(game.session);
  auto previousEnd = bench::FrameTimes::Clock::now();
  engine::Application::Current().drawing.Add([&] {
    if (bench::FrameTimes* times = timesOf()) {
      times->Begin(previousEnd);
      game.session.Draw();
      times->Lap();
    }
    previousEnd = bench::FrameTimes::Clock::now();
  });
  player.PlayUntil(isDone);
}

/// The frames of a location's heaviest boss fight.
void BossRoom(benchmark::State& state) {
  std::map<int, bench::FrameTimes> rooms;
  bench::FrameTimes untimed;
  int frame = 0;
  const auto timesOf = [&]() -> bench::FrameTimes* {
    const bool isBossFight = GameStateManager::CurrentState() == GameState::Game &&
                             LocationManager::CurrentRoomType() == RoomType::BossLevel;
    if (!isBossFight) {
      frame = 0;
      return engine::Time::Frame() % kFramesPerUntimed == 0 ? &untimed : nullptr;
    }
    const int place = frame++ % (kStretchFrames * kStretchesPerDrawn);
    if (place >= kStretchFrames) return nullptr;
    // A stretch's first frame makes up for all that were skipped.
    return place == 0 ? &untimed : &rooms[LocationManager::CurrentRoomIndex()];
  };
  for ([[maybe_unused]] auto round : state) PlayAndTime(int(state.range()), timesOf, [] { return false; });

  const auto heaviest =
      std::ranges::max_element(rooms, {}, [](const auto& room) { return room.second.Percentile(95); });
  if (heaviest == rooms.end()) return state.SkipWithError("no boss was reached");
  heaviest->second.Report(state);
  state.SetLabel(fmt::format("room {}", heaviest->first));
}
BENCHMARK(BossRoom)->DenseRange(1, kLastLocation)->Iterations(1)->Unit(benchmark::kSecond);

/// The frames from the door to the start of the next fight.
void RoomChange(benchmark::State& state) {
  bench::FrameTimes times;
  bench::FrameTimes untimed;
  int framesLeft = 0;
  const auto timesOf = [&]() -> bench::FrameTimes* {
    if (GameStateManager::CurrentState() == GameState::PreGame) framesLeft = kFramesAfterChange;
    if (framesLeft-- > 0 && LocationManager::CurrentRoomIndex() > 1) return &times;
    return engine::Time::Frame() % kFramesPerUntimed == 0 ? &untimed : nullptr;
  };
  for ([[maybe_unused]] auto round : state) {
    PlayAndTime(kLastLocation, timesOf, [] { return LocationManager::CurrentRoomIndex() > kRoomsChanged; });
  }
  times.Report(state);
}
BENCHMARK(RoomChange)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Scripts
