/*
 * Steps the physics by hand and checks how bodies, triggers and rays behave around a single wall.
 * A Feeler component records the callbacks of its object, as characters for triggers and as
 * contact normals for collisions, and the tests compare that record with the positions reached.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Body;
using engine::Collider;
using engine::Object;
using engine::Physics;
using engine::Vec3;

class Feeler : public engine::Component {
 public:
  void OnTriggerEnter(Collider&) override { trace += "+"; }
  void OnTriggerStay(Collider&) override { trace += "="; }
  void OnTriggerExit(Collider&) override { trace += "-"; }
  void OnCollisionEnter(const engine::Collision& collision) override {
    normals.push_back(collision.contacts[0].normal);
  }

  std::string trace;
  std::vector<Vec3> normals;
};

MATCHER_P(IsAbout, expected, "") { return glm::distance(arg, expected) < 0.02f; }

class PhysicsTest : public EngineTest {
 protected:
  void BeforeStart() override {
    AddTypes<Feeler>();
    // Wall lists no layers itself; that Default names it is enough for the two to touch.
    engine::Assets::AddFile("Layers.yaml", "{type: Layers, touches: {Default: [Default, Wall], Wall: []}}");
  }

  Object& SpawnWall() {
    return Spawn("{layer: Wall, position: [3, 0, 0], components: {BoxCollider: {size: [1, 4, 9]}}}");
  }
  void RunSteps(int count) {
    // Each frame lasts exactly one physics step, so the count of frames is the count of steps.
    for (int i = 0; i < count; ++i) application->RunFrame(engine::Time::kPhysicsStep);
  }
};

TEST_F(PhysicsTest, AWallStopsABodyHoweverFastAndLetsItSlide) {
  SpawnWall();
  for (const float speed : {7.0f, 90.0f}) {
    Object& walker = Spawn("components: {Body: , CapsuleCollider: , Feeler: }");
    for (int step = 0; step < 50; ++step) {
      // The velocity is set anew before every step, because the wall takes away the part that
      // points into it. At 90 a step of 0.02 seconds covers 1.8 units, more than the wall's
      // thickness of 1.
      walker.Require<Body>().SetVelocity({speed, 0, 1});
      RunSteps(1);
    }
    // The wall's face is at 2.5 and the capsule's radius is 0.5, so the body stops at x = 2 while
    // it slides one unit along z in one second.
    EXPECT_THAT(walker.Position(), IsAbout(Vec3{2, 0, 1})) << speed;
    EXPECT_THAT(walker.Require<Feeler>().normals, AllOf(Not(IsEmpty()), Each(IsAbout(Vec3{-1, 0, 0})))) << speed;
    // Out of the way, or the second walker would start and run into the first.
    walker.SetActive(false);
  }
}

TEST_F(PhysicsTest, SwitchingALayerPairOffFreesABodyThatLeansOnIt) {
  SpawnWall();
  Object& walker = Spawn("{position: [2, 0, 0], components: {Body: , SphereCollider: }}");
  RunSteps(2);
  Physics::IgnoreLayerCollision(0, engine::Layers::Index("Wall"));
  walker.Require<Body>().AddImpulse({5, 0, 0});
  RunSteps(50);
  // An impulse of 5 on a mass of 1, kept for a second, carries the body from 2 to 7, straight
  // through the wall.
  EXPECT_THAT(walker.Position(), IsAbout(Vec3{7, 0, 0}));
}

TEST_F(PhysicsTest, AKinematicBodyFeelsAWallWithoutBeingPushed) {
  SpawnWall();
  Object& shot = Spawn("components: {Body: {isKinematic: true}, SphereCollider: {radius: 0.2}, Feeler: }");
  // The shot reaches from 3.4 to 3.8 and so overlaps the wall's far side, at 3.5, by 0.1. The
  // normal therefore points along positive x, and three steps of contact report it once.
  shot.SetPosition({3.6f, 0, 0});
  RunSteps(3);
  EXPECT_EQ(shot.Position(), (Vec3{3.6f, 0, 0}));
  EXPECT_THAT(shot.Require<Feeler>().normals, ElementsAre(IsAbout(Vec3{1, 0, 0})));
}

TEST_F(PhysicsTest, ATriggerStaysAtRestEntersAgainWhenRearmedAndSeesNoExitOfTheDestroyed) {
  Object& area = Spawn("components: {BoxCollider: {isTrigger: true}, Feeler: }");
  Object& visitor = Spawn("components: {Body: , SphereCollider: }");
  RunSteps(3);
  area.Require<Collider>().SetEnabled(false);
  area.Require<Collider>().SetEnabled(true);
  RunSteps(1);
  visitor.SetPosition({5, 0, 0});
  RunSteps(2);
  visitor.SetPosition({});
  visitor.Destroy();
  RunSteps(3);
  // Three steps give an enter and two stays, rearming gives a new enter without an exit, and
  // moving away gives the exit. Destruction is deferred, so the returning visitor still enters
  // once, and its end adds nothing.
  EXPECT_EQ(area.Require<Feeler>().trace, "+==+-+");
}

TEST_F(PhysicsTest, RaysComeNearestFirstObeyTheirMaskAndIgnoreWhatTheyStartIn) {
  SpawnWall();
  Spawn("components: {CapsuleCollider: }");
  Spawn("{position: [1.5, 0, 0], components: {CapsuleCollider: {radius: 0.25, isTrigger: true}}}");

  const auto hits = Physics::RaycastAll({0, 0.5f, 0}, {2, 0, 0}, 10);
  ASSERT_EQ(hits.size(), 2u);
  // The direction has length 2, yet the distance is in world units: the trigger's surface lies at
  // 1.5 - 0.25. The capsule around the origin is no hit because the ray starts inside it.
  EXPECT_FLOAT_EQ(hits[0].distance, 1.25f);
  EXPECT_EQ(hits[1].normal, (Vec3{-1, 0, 0}));
  const auto walls = engine::LayerMask::Of({"Wall"});
  EXPECT_THAT(Physics::Raycast({}, {1, 0, 1}, 10, walls).value().point, IsAbout(Vec3{2.5f, 0, 2.5f}));
  EXPECT_FALSE(Physics::Raycast({}, {1, 0, 0}, 2.4f, walls));
  EXPECT_FALSE(Physics::Raycast({3, 0, 0}, {1, 0, 0}, 10));
}

}  // namespace
}  // namespace testing
