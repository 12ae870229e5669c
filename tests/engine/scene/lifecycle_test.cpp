/*
 * Checks the order in which components are created, enabled, started, run and destroyed. Witness
 * components append their callbacks to one shared trace, and the tests compare it with the exact
 * sequence after each change. TakeTrace empties the trace as it reads it, so every comparison
 * covers only what happened since the last one.
 */
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Object;
using engine::Ref;

using Trace = std::vector<std::string>;

Trace TakeTrace() { return std::exchange(engine::State<Trace>(), {}); }

/// Notes each of its callbacks under its object's name.
class Witness : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("rescued", rescued); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnPause(bool) override { Note("pause"); }
  void OnDestroy() override {
    Note("destroy");
    // Moves the child to the top while its old parent is being destroyed, which has to be early
    // enough to save it.
    if (rescued) rescued->SetParent(nullptr);
  }

 private:
  void Note(const char* callback) { engine::State<Trace>().push_back(Owner().Name() + " " + callback); }

  Ref<Object> rescued;
};

class Thrower : public engine::Component {
  // An empty reference throws when it is used, which makes this a component that fails in every
  // frame.
  void OnFrame() override { Ref<Object>()->Destroy(); }
};

class Lifecycle : public EngineTest {
 protected:
  void BeforeStart() override { AddTypes<Witness, Thrower>(); }

  // Builds an inactive A with an active child B, both with a Witness, under a root of their own.
  // The given fields go to A's Witness only.
  Object& SpawnPair(const std::string& parentFields = "") {
    return *Spawn("children: {A: {active: false, components: {Witness: {" + parentFields +
                  "}}, children: {B: {components: {Witness: }}}}}")
                .Find("A");
  }
};

TEST_F(Lifecycle, CreationWaitsForActivationAndAllStartsPrecedeAnyFrameEvenWithTimeStopped) {
  Object& pair = SpawnPair();
  RunFrames(1);
  EXPECT_THAT(TakeTrace(), IsEmpty());

  pair.SetActive(true);
  EXPECT_THAT(TakeTrace(), ElementsAre("A create", "A enable", "B create", "B enable"));
  engine::Time::SetScale(0);
  RunFrames(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("A start", "B start", "A frame", "B frame"));

  pair.SetActive(false);
  // B keeps its own active flag while its parent is off; it is disabled only through the
  // hierarchy.
  EXPECT_TRUE(pair.Find("B")->IsActive());
  RunFrames(1);
  pair.SetActive(true);
  RunFrames(1);
  // Create and start are missing here because they happen once in a component's life, however
  // often it is switched on again.
  EXPECT_THAT(TakeTrace(), ElementsAre("A disable", "B disable", "A enable", "B enable", "A frame", "B frame"));
}

TEST_F(Lifecycle, DestructionIsDeferredAndARescuedChildSurvives) {
  const Ref<Object> pair = SpawnPair("rescued: B");
  const Ref<Object> child = pair->Find("B");
  pair->SetActive(true);
  RunFrames(1);
  TakeTrace();

  pair->Destroy();
  // A second call before the object is gone must not destroy it twice: the trace below has a
  // single destroy.
  pair->Destroy();
  EXPECT_TRUE(pair);
  RunFrames(1);
  // Both still get their frame before the deferred destruction. B has no disable, since it left A
  // in time and stayed active throughout.
  EXPECT_THAT(TakeTrace(), ElementsAre("A frame", "B frame", "A disable", "A destroy"));
  EXPECT_FALSE(pair);
  EXPECT_THROW(pair->Name(), std::logic_error);
  EXPECT_TRUE(child->IsActiveInHierarchy());
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
  // The Thrower comes first on the same object, so the Witness gets its frame only if the
  // exception is caught for each component.
  Spawn("components: {Thrower: , Witness: }").SetName("A");
  RunFrames(1);
  EXPECT_THAT(TakeTrace(), Contains("A frame"));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Thrower: ")));
}

TEST_F(Lifecycle, AReloadRebuildsAllButWhatIsKeptAndQuittingPauses) {
  engine::Assets::AddFile("Stage.yaml", "children: {A: {components: {Witness: }}, Kept: }");
  engine::Scene::Load("Stage");
  const Ref<Object> first = engine::Scene::Find("A");
  const Ref<Object> kept = engine::Scene::Find("Kept");
  kept->KeepAcrossScenes();
  engine::Scene::Unloaded().Add([] { engine::State<Trace>().push_back("unloaded"); });
  RunFrames(1);
  TakeTrace();

  engine::Scene::Reload();
  RunFrames(1);
  application->Quit();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("A frame", "A disable", "A destroy", "unloaded", "A create", "A enable", "A pause"));
  EXPECT_FALSE(first);
  EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlace) {
  Object& root = Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2, children: {B: {position: [0, 0, 1]}}}");
  Object& child = *root.Find("B");
  child.SetParent(nullptr);
  // If the child still hung on the root, this move would drag it along.
  root.SetPosition({9, 9, 9});
  // The root's turn of 90 degrees maps the child's local z onto world x and its scale doubles it:
  // 1 + 2 * 1 = 3.
  EXPECT_NEAR(glm::distance(child.Position(), {3, 0, 0}), 0, 1e-5);
  EXPECT_NEAR(child.EulerAngles().y, 90, 1e-3);
  EXPECT_EQ(child.LocalScale(), engine::Vec3{2});
}

}  // namespace
}  // namespace testing
