/*
 * Runs tweens for set times and checks position, scale and completion callbacks, with the time
 * scale at zero, after a kill and after the target is destroyed.
 */
#include "engine/animation/tween.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Object;
using engine::Tween;
using engine::Vec3;
using Tweens = EngineTest;

TEST_F(Tweens, BeginAfterTheirDelayOvershootAndEndExactlyWithTimeStopped) {
  Object& object = Object::Create("Card");
  int completions = 0;
  Tween::Move(object, {0.7f, 0, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetDelay(0.2f).Unscaled().OnComplete([&] {
    ++completions;
  });
  Tween::Scale(object, Vec3{2}, 0.1f);
  engine::Time::SetScale(0);
  RunSeconds(0.1f);
  // Moved during the delay, so the tween must start from 0.3. At 0.5 s it is 0.3 / 0.5 = 60%
  // through, where OutBack gives about 1.099: 0.3 + 0.4 * 1.099 = 0.74.
  object.SetPosition({0.3f, 0, 0});
  RunSeconds(0.4f);
  EXPECT_NEAR(object.Position().x, 0.74f, 0.005f);
  RunSeconds(1);
  EXPECT_EQ(object.Position().x, 0.7f);
  // The scale tween runs on scaled time, which stands still.
  EXPECT_EQ(object.LocalScale(), Vec3{1});
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndSilentlyWhenKilledOrWhenTheTargetGoes) {
  Object& killed = Object::Create("Killed");
  Object& destroyed = Object::Create("Destroyed");
  for (Object* object : {&killed, &destroyed}) {
    Tween::Jump(*object, {4, 0, 0}, 2, 1, 1).OnComplete([] { ADD_FAILURE() << "completed"; });
  }
  RunSeconds(0.5f);
  Tween::KillAll(killed);
  destroyed.Destroy();
  RunSeconds(1);
  // Killed half way through the jump, the object stays at its peak.
  EXPECT_NEAR(glm::distance(killed.Position(), {2, 2, 0}), 0, 0.01f);
}

}  // namespace
}  // namespace testing
