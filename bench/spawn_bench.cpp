/*
 * Times the instantiation of one small enemy-like template. It is registered and loaded before the
 * loop, so the rounds measure copying alone, while each copy's removal happens with the timer
 * paused.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/scene/application.h"
#include "support/temporary_folder.h"

namespace {

// Ten counts the root, its four children, three under Model and two under Bar.
constexpr const char* kTenObjects = R"(
components: {Body: , CapsuleCollider: , PathRequester: }
children:
  Model: {children: {Left: , Right: , Muzzle: }}
  Contact: {components: {SphereCollider: {isTrigger: true}}}
  Blow: {components: {BoxCollider: {isTrigger: true}}}
  Bar: {children: {Fill: , Label: }}
)";

void SpawnTenObjects(benchmark::State& state) {
  const testing::TemporaryFolder folder;
  engine::Application application({.dataFolder = folder.Path()});
  engine::Assets::AddFile("Enemy.yaml", kTenObjects);
  const auto& enemy = engine::Assets::Load<engine::Template>("Enemy");
  for ([[maybe_unused]] auto round : state) {
    engine::Object& copy = engine::Instantiate(enemy);
    state.PauseTiming();
    copy.Destroy();
    // A frame of no length follows each Destroy, outside the measured time.
    application.RunFrame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(SpawnTenObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
