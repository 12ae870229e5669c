/*
 * Moves objects in a small stage and checks the camera by projecting their positions onto the
 * canvas, which is 1080 by 1920 with y upwards. The two limits mark the ends of the room, and the
 * hero is what the camera follows.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class CameraTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stage = Spawn(R"(
children:
  Hero: {}
  Far: {position: [0, 0, 30], components: {CameraLimit: {edge: Top}}}
  Near: {position: [0, 0, -30], components: {CameraLimit: {edge: Bottom}}}
  Camera: {position: [0, 20, -15], rotation: [53, 0, 0], components: {Camera: {follow: Hero, lookAhead: 0}}}
)");
  }

  void Move(std::string_view name, Vec3 position) {
    stage->Find(name)->SetPosition(position);
    // The camera gets two seconds to settle, so the tests see where it comes to rest and not its
    // way there.
    RunSeconds(2);
  }
  Vec2 OnCanvas(std::string_view name) { return Camera::Main()->WorldToCanvas(stage->Find(name)->Position()); }

  Ref<Object> stage;
};

TEST_F(CameraTest, FollowsUpTheRoomAndStopsAtItsEnds) {
  Move("Hero", {3, 0, 5});
  EXPECT_NEAR(OnCanvas("Hero").y, 960, 1);
  // The middle is x = 540; a hero at x = 3 must show well to the right of it.
  EXPECT_GT(OnCanvas("Hero").x, 700) << "it must not follow sideways";
  Move("Hero", {0, 0, 29});
  EXPECT_NEAR(OnCanvas("Far").y, 1920, 1);
  Move("Hero", {0, 0, -29});
  EXPECT_NEAR(OnCanvas("Near").y, 0, 1);
}

TEST_F(CameraTest, CentresARoomThatIsShorterThanTheScreen) {
  Move("Far", {0, 0, -10});
  // Equal margins above and below make the two heights add up to the full 1920, wherever each
  // limit stands.
  EXPECT_NEAR(OnCanvas("Far").y + OnCanvas("Near").y, 1920, 1);
}

TEST_F(CameraTest, ShakesOnlyWhileItHasGain) {
  RunFrames(1);
  const Vec2 calm = OnCanvas("Hero");
  Camera::Main()->SetAmplitudeGain(2);
  Camera::Main()->SetFrequencyGain(1);
  RunFrames(2);
  EXPECT_GT(glm::distance(OnCanvas("Hero"), calm), 2);
  Camera::Main()->SetAmplitudeGain(0);
  RunFrames(1);
  // With no gain the view must return to the calm place itself within a frame, leaving no drift
  // behind.
  EXPECT_LT(glm::distance(OnCanvas("Hero"), calm), 0.01f);
}

}  // namespace
}  // namespace engine
