/*
 * Times a characters panel whose bag has been given 500 random items: opening it, equipping from
 * it and scrolling through it. Each benchmark builds a FullBag, whose constructor starts a session
 * and adds the items before the timed loop begins. The loops then step that session by hand, one
 * frame at a time, and the scrolling one draws as well.
 */
#include <benchmark/benchmark.h>

#include "core/ui/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "playtest/session.h"
#include "playtest/skip_tutorials.h"
#include "progression/inventory/inventory_manager.h"
#include "support/temporary_folder.h"

namespace Scripts {
namespace {

constexpr int kItems = 500;
constexpr int kRounds = 20;
constexpr int kFrames = 300;

/// The game in its menu, with a very full bag.
class FullBag {
 public:
  explicit FullBag(bool draws) : session({.dataFolder = folder.Path(), .draws = draws}) {
    playtest::SkipTutorials();
    session.Start();
    for (int i = 0; i < kItems; ++i) InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem());
    session.RunFrames(1);
  }

  void Open() {
    engine::Scene::FindComponent<UIManager>()->OpenCharactersPanel();
    session.RunFrames(1);
  }

  // Declared before the session, which takes its path when constructed and is destroyed first.
  testing::TemporaryFolder folder;
  playtest::Session session;
};

/// The first opening of a launch, which makes every cell.
void OpenFullBag(benchmark::State& state) {
  FullBag bag(false);
  for ([[maybe_unused]] auto round : state) {
    bag.Open();
    // The restart is left out of the time. The first round uses the session that the constructor
    // started.
    state.PauseTiming();
    bag.session.Quit();
    bag.session.Start();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

void EquipFromFullBag(benchmark::State& state) {
  FullBag bag(false);
  bag.Open();
  for ([[maybe_unused]] auto round : state) {
    InventoryManager::EquipItem(InventoryManager::ItemsInInventory()[kItems / 2]);
    bag.session.RunFrames(1);
  }
}
BENCHMARK(EquipFromFullBag)->Unit(benchmark::kMillisecond)->Iterations(kRounds);

/// One frame of scrolling, drawn.
void ScrollFullBag(benchmark::State& state) {
  FullBag bag(true);
  bag.Open();
  auto& view = bag.session.Require("Characters/Bag").Require<engine::ScrollView>();
  for (int frame = 0; [[maybe_unused]] auto round : state) {
    // Goes from 0 to 299/300, since the benchmark runs exactly kFrames rounds; more rounds would
    // take it past 1.
    view.SetProgress(float(frame++) / kFrames);
    bag.session.RunFrames(1);
    bag.session.Draw();
  }
}
BENCHMARK(ScrollFullBag)->Unit(benchmark::kMillisecond)->Iterations(kFrames)->UseRealTime();

}  // namespace
}  // namespace Scripts
