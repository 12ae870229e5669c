/*
 * Checks the weighted draw, the angle helpers, the parabola and the state machine against tables
 * of small cases. Random draws are rigged to fixed numbers, so each result can be worked out by
 * hand. Yaw is in degrees, with 0 along +z and 90 along +x.
 */
#include "core/math/angle_utilities.h"
#include "core/math/custom_extensions.h"
#include "core/math/math_parabola.h"
#include "core/state_machine/finite_state_machine.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Palvanteer {
namespace {

using engine::Vec3;
using CoreMath = testing::EngineTest;

TEST_F(CoreMath, AWeightOfZeroNeverWins) {
  const struct {
    std::vector<float> weights;
    float draw;
    int index;
  } cases[] = {{{70, 30}, 0.69f, 0}, {{70, 30}, 0.71f, 1}, {{0, 5}, 0, 1},
               {{0, 5, 0}, 1, 1},    {{0, 0}, 0.5f, 0},    {{}, 1, 0}};
  for (const auto& [weights, draw, index] : cases) {
    engine::Random::Rules().Rig([draw = draw] { return draw; });
    EXPECT_EQ(CustomExtensions::GetRandomIndexByValueAsChance(weights), index) << draw;
  }
}

TEST_F(CoreMath, YawsAndDirectionsAgree) {
  const struct {
    Vec3 direction;
    float yaw, wrapped;
  } cases[] = {
      {{0, 0, 1}, 0, 0}, {{1, 0, 0}, 90, 90}, {{0, 0, -1}, 180, 180}, {{-1, 0, 0}, -90, 270}, {{-1, 0, 1}, -45, 315}};
  for (const auto& [direction, yaw, wrapped] : cases) {
    EXPECT_NEAR(AngleUtilities::DirectionToAngle(direction).y, yaw, 1e-3);
    // The second form lies in 0 to 360: -45 becomes 315.
    EXPECT_NEAR(AngleUtilities::DirectionToAngleWithOffset(direction).y, wrapped, 1e-3);
    EXPECT_LT(glm::distance(AngleUtilities::AngleToDirection({0, yaw, 0}), glm::normalize(direction)), 1e-5);
  }

  engine::BoxCollider wall;
  // Heading 30 has z = cos 30; the wall facing -z turns its sign and keeps x, which gives 180 - 30
  // = 150.
  EXPECT_NEAR(AngleUtilities::ReflectAngle({0, 30, 0}, {wall, {{.normal = {0, 0, -1}}}}, 0).y, 150, 1e-3);
  EXPECT_EQ(MathParabola::Parabola({}, {10, 0, 0}, 2, 0.5f), Vec3(5, 2, 0));
}

TEST(StateMachine, FollowsOnlyRegisteredTransitionsAndGoesBackWhenUnlocked) {
  enum class Mood { Default, Idle, Run };
  FiniteStateMachine<Mood> machine;
  std::vector<Mood> seenByAction;
  machine.AddTransition(Mood::Default, Mood::Idle, {});
  machine.AddTransition(Mood::Idle, Mood::Run, [&] { seenByAction.push_back(machine.GetState()); });
  // A second registration of the same pair must not replace or join the first, or this action
  // would fail the test.
  machine.AddTransition(Mood::Idle, Mood::Run, [] { FAIL(); });
  machine.AddTransition(Mood::Run, Mood::Idle, {});

  machine.Advance(Mood::Run);
  EXPECT_EQ(machine.GetState(), Mood::Default);
  machine.Advance(Mood::Idle);
  machine.Advance(Mood::Run);
  // The action runs before the state changes, so it still sees Idle.
  EXPECT_THAT(seenByAction, testing::ElementsAre(Mood::Idle));
  machine.Lock();
  machine.Advance(Mood::Idle);
  EXPECT_EQ(machine.GetState(), Mood::Run);
  machine.Unlock();
  // Idle is both the state asked for under the lock and the one before Run.
  EXPECT_EQ(machine.GetState(), Mood::Idle);
}

}  // namespace
}  // namespace Palvanteer
