/*
 * Plays clips on a small figure with a mirrored arm and hand, a sign, a sword in its right hand
 * and a component that counts clip events. The fixture builds the figure anew for each test, which
 * then sets parameters or plays clips by name and runs frames. The expected numbers work out at 60
 * frames a second and laps of one second.
 */
#include "engine/animation/animator.h"

#include "engine/assets/fields.h"
#include "engine/models/model.h"
#include "engine/time/time.h"
#include "engine/ui/group.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Vec3;

/// Counts the shots of a clip, and can end the clip from within its event.
struct Gunner : engine::Component {
  void Describe(engine::Fields& fields) override { fields.Action("Shoot", this, &Gunner::Shoot); }
  void Shoot() {
    if (++shots == stopsAt) Owner().Require<engine::Animator>().SetInteger("State", 0);
  }

  int shots = 0;
  int stopsAt = -1;
};

class Animation : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddTypes<Gunner>();
    engine::Assets::AddFile("Body.yaml", R"(
      type: ModelAsset
      shapes:
        - {part: arm, at: [1, 0, 0], mirror: true, shapes: [{part: hand, at: [1, 0, 0]}]})");
    engine::Assets::AddFile("Clips.yaml", R"(
      type: AnimationSet
      states:
        Idle: {when: {State: 0}}
        Fire: {when: {State: [1, 2]}, speed: Rate, events: {.25: Shoot}}
        Die: {when: {State: 3}, loop: false, events: {1: Shoot}}
        Cheer: {when: {State: 4}, fade: .5, parts: {arm: {roll: 90}, tail: {y: 1}}}
        Rise: {when: {State: 5}, loop: false, objects: {Sign: {y: {0: 0, 1: 2}, alpha: {0: 1, 1: 0}, linear: true}}})");
    figure = &Spawn(R"(
      components: {Model: {source: Body}, Animator: {set: Clips}, Gunner: {}}
      children:
        Sign: {position: [0, 1, 0], components: {Group: {}}}
        Sword: {components: {Model: {}, Socket: {part: handR}}})");
    animator = figure->Get<engine::Animator>();
    gunner = figure->Get<Gunner>();
  }

  Vec3 DrawnSword() const { return figure->Find("Sword")->Require<engine::Model>().DrawMatrix()[3]; }

  engine::Object* figure = nullptr;
  engine::Animator* animator = nullptr;
  Gunner* gunner = nullptr;
};

MATCHER_P(IsNear, point, "") { return glm::distance(Vec3(arg), point) < 0.05f; }

// States 1 and 2 both select Fire, so the change at frame 90 must not restart it: events fall at
// 0.25, 1.25 and 2.25 s. A restart at 1.5 s would make four.
TEST_F(Animation, ALoopFiresEveryLapWhileItsParameterIsRewritten) {
  for (int frame = 0; frame < 180; ++frame) {
    animator->SetInteger("State", frame < 90 ? 1 : 2);
    RunFrames(1);
  }
  EXPECT_EQ(gunner->shots, 3);
}

TEST_F(Animation, NoEventIsLostAtSpeedButNoneFollowsTheOneThatEndsTheClip) {
  animator->SetInteger("State", 1);
  // At this rate one frame covers 300 / 60 = 5 laps.
  animator->SetFloat("Rate", 300);
  RunFrames(1);
  EXPECT_EQ(gunner->shots, 5);

  // The seventh shot is the second of the next frame's five; it sets State to 0, and the other
  // three must not fire.
  gunner->stopsAt = 7;
  RunFrames(3);
  EXPECT_EQ(gunner->shots, 7);
  EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(Animation, AClipThatDoesNotLoopFiresOnceAndStandsStillWithTime) {
  animator->SetInteger("State", 3);
  engine::Time::SetScale(0);
  RunFrames(120);
  EXPECT_EQ(gunner->shots, 0);
  engine::Time::SetScale(1);
  RunFrames(200);
  EXPECT_EQ(gunner->shots, 1);

  animator->Play("Die");
  RunFrames(70);
  EXPECT_EQ(gunner->shots, 2);
  EXPECT_THROW(animator->Play("Dance"), engine::ContentError);
}

TEST_F(Animation, PairedPartsMoveAsMirrorImagesAndCarryWhatTheyHold) {
  RunFrames(1);
  animator->SetInteger("State", 4);
  RunFrames(15);
  // The arm turns about x = 1 with the hand one unit out: at 45 degrees that is (1 + 0.71, 0.71),
  // at 90 degrees (1, 1).
  EXPECT_THAT(DrawnSword(), IsNear(Vec3(1.71f, 0.71f, 0))) << "half way through the fade";
  RunFrames(30);
  EXPECT_THAT(DrawnSword(), IsNear(Vec3(1, 1, 0)));
  // The drawn matrix follows the arm, while the object itself stays at the hand's rest position.
  EXPECT_THAT(figure->Find("Sword")->Position(), IsNear(Vec3(2, 0, 0)));

  engine::Model& model = figure->Require<engine::Model>();
  const engine::Mat4 leftHand = model.PartMatrices()[model.GetMesh()->FindPart("handL")];
  // The part matrix takes a point from its rest place, here the left hand's at x = -2.
  EXPECT_THAT(leftHand * engine::Vec4(-2, 0, 0, 1), IsNear(Vec3(-1, 1, 0)));
}

TEST_F(Animation, ObjectsMoveFromTheirRestAndRestartsDoNotDrift) {
  for (int run = 0; run < 2; ++run) {
    animator->Play("Rise");
    RunFrames(30);
    // Half of the 2 unit rise, on top of the rest height of 1. If the second run took its rest
    // from where the first left off, it would reach 3.
    EXPECT_THAT(figure->Find("Sign")->LocalPosition(), IsNear(Vec3(0, 2, 0)));
    EXPECT_NEAR(figure->Find("Sign")->Require<engine::Group>().Alpha(), 0.5f, 0.01f);
  }
  animator->Stop();
  RunFrames(5);
  EXPECT_EQ(figure->Find("Sign")->LocalPosition(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace testing
