/*
 * Checks when particle effects end, by running game time in steps that fall just before and just
 * after the expected moment.
 */
#include "engine/render/particle_effect.h"

#include "engine/math/random.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using ParticleEffectTest = testing::EngineTest;

TEST_F(ParticleEffectTest, RemovesItselfOnGameTimeThoughNothingIsDrawn) {
  // This is a copy, so it yields the next value of the rules' source as it stood before the effect
  // ran. A single draw by the effect would make the two differ at the end.
  RandomSource rules = Random::Rules();
  const Ref<Object> effect =
      Spawn("components: {ParticleEffect: {duration: 1, removeWhenDone: true, emitters: [{rate: 9, life: [.2, .5]}]}}");
  // The effect can last 1 + 0.5 seconds. It has 0.1 left here, which the stopped second must not
  // use up.
  RunSeconds(1.4f);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_TRUE(effect);
  Time::SetScale(1);
  RunSeconds(0.2f);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Random::Value(), rules.Value()) << "looks must not draw from the rules' chance";
}

TEST_F(ParticleEffectTest, ALoopOutlivesItsStopByOneLifetime) {
  auto& effect =
      Spawn("components: {ParticleEffect: {looping: true, emitters: [{rate: 9, life: .5}]}}").Require<ParticleEffect>();
  RunSeconds(3);
  effect.Stop();
  RunSeconds(0.4f);
  EXPECT_TRUE(effect.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
}  // namespace engine
