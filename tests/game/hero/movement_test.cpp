/*
 * Drives the joystick by simulated presses and drags, and reads the result from the hero's body,
 * the camera and the table of touching layers. Input takes effect without a frame being run,
 * whereas the panel and the menu are given two frames.
 */
#include "core/ui/panel_events.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/run_test.h"
#include "hero/abilities/ability.h"
#include "hero/joystick/dynamic_joystick.h"

namespace Scripts {
namespace {

using engine::Vec2;
using engine::Vec3;

class Movement : public testing::RunTest {
 protected:
  static Vec3 Velocity() { return Hero().Owner().Require<engine::Body>().Velocity(); }
  static bool HeroTouches(std::string_view layer) {
    return engine::Physics::LayersTouch(engine::Layers::Index("Player"), engine::Layers::Index(layer));
  }
};

TEST_F(Movement, TheHeroAnswersTheJoystickInTheSameFrameAndAlwaysAtFullSpeed) {
  StartEmptyFight();
  Press();
  Drag({50, 0});
  // A drag of 50 gives half deflection and one of 300 is held at 1, yet the speed is the full one
  // even at half.
  EXPECT_EQ(DynamicJoystick::Direction(), Vec2(0.5f, 0));
  EXPECT_EQ(Velocity(), Vec3(Hero().MoveSpeed(), 0, 0));

  Drag({0, -300});
  EXPECT_EQ(DynamicJoystick::Direction(), Vec2(0, -1));
  EXPECT_NEAR(Hero().PlayerModel().EulerAngles().y, 180, 0.01f);

  Release();
  EXPECT_EQ(Velocity(), Vec3{});
}

TEST_F(Movement, APanelLetsGoOfAJoystickThatIsStillHeld) {
  StartEmptyFight();
  Press();
  Drag({100, 0});
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Pause});
  RunFrames(2);
  EXPECT_EQ(DynamicJoystick::Direction(), Vec2{});
  EXPECT_EQ(Velocity(), Vec3{});
}

TEST_F(Movement, TheCameraFollowsTheHero) {
  StartRun();
  EXPECT_EQ(engine::Camera::Main()->Follow(), &Hero().Owner());
}

TEST_F(Movement, AbilitiesEndWithTheHero) {
  StartRun();
  for (const auto type : {AbilityType::GhostWalk, AbilityType::IceWalk, AbilityType::FireEffect}) Take(type);
  // The layer table is shared by the whole physics engine, so what an ability switches off here
  // would outlast the run unless it is restored.
  EXPECT_FALSE(HeroTouches("Obstacle") || HeroTouches("Water"));

  GameStateManager::SetCurrentState(GameState::Menu);
  RunFrames(2);
  EXPECT_TRUE(HeroTouches("Obstacle") && HeroTouches("Water"));
  EXPECT_THAT(Loose<Ability>(), testing::IsEmpty());
}

}  // namespace
}  // namespace Scripts
