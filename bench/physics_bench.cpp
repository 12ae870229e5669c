/*
 * Times frames in which walkers and ray-casting shots cross a field of box colliders. Scatter
 * creates the objects at random places with the components asked for, and from then on the
 * components steer themselves as the application runs its frames. Objects that stray are turned
 * back, so the crowd stays together however many rounds are run.
 */
#include <benchmark/benchmark.h>

#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/application.h"
#include "engine/time/time.h"
#include "support/temporary_folder.h"

namespace {

using engine::Object;
using engine::Random;
using engine::Vec3;

constexpr float kHalfField = 40;

/// Turns an object that has left the field back towards it.
void KeepInField(Object& object) {
  // The field is a circle, while Scatter fills a square whose corners lie about 56.6 from the
  // centre, so some objects may start outside and be turned at once.
  if (glm::length(object.Position()) > kHalfField) object.LookAt({Random::Range(-20.0f, 20.0f), 0, 0});
}

class Walker : public engine::Component {
  void OnFrame() override {
    KeepInField(Owner());
    Owner().Require<engine::Body>().SetVelocity(Owner().Forward() * 3.0f);
  }
};

class Shot : public engine::Component {
  void OnPhysicsStep() override {
    KeepInField(Owner());
    const Vec3 stride = Owner().Forward() * (20 * engine::Time::Delta());
    // The ray covers just the stride about to be made. DoNotOptimize keeps the compiler from
    // dropping the unused result.
    benchmark::DoNotOptimize(engine::Physics::RaycastAll(Owner().Position(), stride, glm::length(stride)));
    Owner().SetPosition(Owner().Position() + stride);
  }
};

// Components are added in the order listed. Walker requires a Body, so the two go together.
template <class... Components>
void Scatter(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    Object& object = Object::Create("Thing");
    object.SetPosition({Random::Range(-kHalfField, kHalfField), 0, Random::Range(-kHalfField, kHalfField)});
    object.SetRotation(engine::FromYaw(Random::Range(0.0f, 360.0f)));
    (object.Add<Components>(), ...);
  }
}

/// A frame with one physics step: 300 boxes, and so many times 30 walkers and 300 shots.
void CrowdedFrame(benchmark::State& state) {
  const testing::TemporaryFolder folder;
  engine::Application application({.dataFolder = folder.Path(), .seed = 1});
  Scatter<engine::BoxCollider>(300);
  Scatter<engine::Body, engine::CapsuleCollider, Walker>(30 * state.range());
  Scatter<Shot>(300 * state.range());
  for ([[maybe_unused]] auto round : state) application.RunFrame(engine::Time::kPhysicsStep);
}
// The argument 10 gives 300 walkers and 3000 shots, but still 300 boxes.
BENCHMARK(CrowdedFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
