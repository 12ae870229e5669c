/*
 * Measures simulated and drawn frames of a room full of moving characters and bullets, once for
 * each quality level. Templates written here as YAML are registered as asset files and
 * instantiated, then one lambda moves everything, runs the application and draws. Warm-up frames
 * go through the same lambda before the clock starts, and the frame times end up as counters on
 * the benchmark's state.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/game_setup.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/models/model.h"
#include "engine/models/model_asset.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "frame_times.h"
#include "support/temporary_folder.h"

namespace {

using engine::Assets;
using engine::Object;
using engine::Vec3;

constexpr int kCharacters = 30;
constexpr int kBullets = 300;
constexpr int kBlocks = 24;
constexpr int kWarmUpFrames = 30;
constexpr float kFrame = 1.0f / 60;

// The benchmark looks up Target by name and the camera follows it by the same name, so a new name
// is needed in all three places.
constexpr const char* kRoom = R"(
extends: [Rooms/Looks/Shell, Rooms/Looks/Themes/Undercroft]
children:
  Front Wall: {position: [0, 0, 17.5]}
  Back Wall: {position: [0, 0, -17.5]}
  Target: {}
  Camera: {rotation: [53, 0, 0], components: {Camera: {follow: Target}}}
  Interface:
    components: {Canvas: {}}
    children:
      Pause: {extends: UI/Kit/Icon Button, with: {anchor: TopLeft, at: [40, -40], icon: Icons/pause}}
      Experience: {extends: UI/Kit/Bar, with: {anchor: Top, at: [0, -80], fill: 0.6}}
      Level: {extends: UI/Kit/Shield, with: {anchor: Top, at: [-260, -36]}}
      Coins: {extends: UI/Kit/Counter, with: {anchor: TopRight, at: [-20, -50], text: "1240"}}
      Ultimate: {extends: UI/Kit/Icon Button, with: {anchor: BottomRight, at: [-40, 300], size: 180}}
      Ring: {extends: UI/Kit/Picture, with: {sprite: Skins/joystick_ring, anchor: Bottom, at: [0, 200], size: 300}}
      Knob: {extends: UI/Kit/Picture, with: {sprite: Skins/joystick_knob, anchor: Bottom, at: [0, 280], size: 140}}
)";

constexpr const char* kCharacter = R"(
components: {Model: {lean: 24, shadow: 0.45}, Animator: {set: Animations/Monsters/Walker}}
children:
  Bar: {position: [0, 2.4, 0], scale: 0.7, components: {SpriteRenderer: {sprite: Sprites/health_bar_back}}}
  Fill: {position: [0, 2.4, 0], scale: 0.7, components: {SpriteRenderer: {sprite: Sprites/health_bar_fill}}}
)";

constexpr const char* kBullet = "components: {SpriteRenderer: {sprite: Sprites/enemy_shot, size: 0.8, shadow: 0.15}}";

// The text is registered with the .yaml ending but loaded without it. The pointers returned do not
// own the objects.
std::vector<Object*> Spawn(const std::string& name, const char* yaml, int count) {
  Assets::AddFile(name + ".yaml", yaml);
  std::vector<Object*> copies(count);
  for (Object*& copy : copies) copy = &engine::Instantiate(Assets::Load<engine::Template>(name));
  return copies;
}

/// Spreads the objects over the part of the room that is in view, each on a path of its own.
void Scatter(const std::vector<Object*>& objects, float time, Vec3 around) {
  float i = 0;
  for (Object* object : objects) {
    ++i;
    // Stays within 5 of the centre in x and 10 in z. The differing factors of i keep neighbours in
    // the list apart.
    object->SetPosition(around + Vec3(5 * std::sin(i * 2.4f + time), 0, 10 * std::sin(i * 1.1f + time / 2)));
    // At time 0.5 the third object has a yaw of 3 * 40 + 0.5 * 60 = 150.
    object->SetRotation(engine::FromYaw(i * 40 + time * 60));
  }
}

/// A whole frame of a crowded fight in a scrolling room, at the quality level given.
void CrowdedRoom(benchmark::State& state) {
  const testing::TemporaryFolder folder;
  engine::Display display({.size = {{540, 960}}, .offscreen = true});
  engine::Application application(Scripts::GameSetup(folder.Path()));
  display.Attach();
  engine::Graphics::SetQualityLevel(static_cast<int>(state.range(0)));

  Object& target = *Spawn("Room", kRoom, 1).front()->Find("Target");
  // Placed once at time 0 around the origin; the blocks are not moved again.
  Scatter(Spawn("Block", "extends: Rooms/Looks/Block", kBlocks), 0, {});
  const auto bullets = Spawn("Bullet", kBullet, kBullets);
  const auto characters = Spawn("Character", kCharacter, kCharacters);
  const auto monsters = Assets::LoadAll<engine::ModelAsset>("Models/Monsters");
  // Deals the models out in turn, starting over when there are fewer than characters. At least one
  // must be found, as the remainder divides by their number.
  for (int i = 0; i < kCharacters; ++i)
    characters[i]->Require<engine::Model>().SetSource(monsters[i % monsters.size()].Get());

  float time = 0;
  const auto runFrame = [&] {
    // A fixed step, so the paths do not depend on how fast the machine is.
    time += kFrame;
    // Swings 7 either way in z. With the 10 that Scatter adds, objects reach at most 17, just
    // inside the walls at 17.5.
    target.SetPosition({0, 0, 7 * std::sin(time)});
    Scatter(characters, time / 4, target.Position());
    Scatter(bullets, time, target.Position() + engine::kUp * 0.5f);
    application.RunFrame(kFrame);
    display.Draw();
  };
  for (int i = 0; i < kWarmUpFrames; ++i) runFrame();

  // Its clock starts on construction, so it has to come after the warm-up, or the first lap would
  // include those frames.
  bench::FrameTimes times;
  for ([[maybe_unused]] auto round : state) {
    runFrame();
    times.Lap();
  }
  times.Report(state);
}
// With 200 frames per level, the 95th percentile is the sorted time at index 190.
BENCHMARK(CrowdedRoom)->DenseRange(0, engine::Graphics::kBestQuality)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
