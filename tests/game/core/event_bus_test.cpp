/*
 * Checks who hears a published event, in which order and for how long, along with the start order
 * of the managers. EventBus tests use the running game, while BareCore tests start without
 * managers, so that no other listener adds events or state changes. The last argument of
 * RegisterListener ties a listener to the scene: true ends it at a reload, false keeps it.
 */
#include <stdexcept>

#include "core/analytics/economy_events.h"
#include "core/analytics/run_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/start_up/template_manager.h"
#include "engine/scene/scene.h"
#include "game/game_test.h"

namespace Palvanteer {
namespace {

using testing::ElementsAre;

struct Ping {};

class EventBus : public testing::RulesTest {
 public:
  // Both must be public: the test bodies are derived classes and could not name protected members
  // through EventBus.
  void HearA() { heard += 'a'; }
  void HearB() { heard += 'b'; }

  // Empties heard as it returns it, so that each delivery is judged alone.
  std::string Deliver() {
    PubSubManager::Publish<Ping>();
    return std::exchange(heard, {});
  }

  std::string heard;
};

TEST_F(EventBus, ASceneReloadLeavesOnlyThePersistentListeners) {
  engine::Assets::AddFile("Empty.yaml", "children: {Thing: {}}");
  engine::Scene::Load("Empty");
  PubSubManager::RegisterListener<Ping>({this, &EventBus::HearA}, false);
  PubSubManager::RegisterListener<Ping>({this, &EventBus::HearB}, true);
  PubSubManager::RegisterListener<Ping>({this, &EventBus::HearA}, false);
  EXPECT_EQ(Deliver(), "aba");
  // Removes a single registration, the later of the two, so one A still comes before B.
  PubSubManager::UnregisterListener<Ping>({this, &EventBus::HearA});
  EXPECT_EQ(Deliver(), "ab");

  engine::Scene::Reload();
  RunFrames(1);
  // A was registered with false and outlives the reload; B was registered with true and does not.
  EXPECT_EQ(Deliver(), "a");
  EXPECT_TRUE(engine::Scene::Find("Systems Managers Behaviours/Offline Manager Behaviour"));
}

TEST_F(EventBus, AnAnalyticsEventReachesItsOwnListenersAndThenTheServices) {
  AnalyticsAttributes attributes;
  PubSubManager::RegisterListener<LocalyticsBaseEvent>(
      [&](const LocalyticsBaseEvent& event) {
        heard += event.EventName();
        attributes = event.GetAttributes();
        // Registering during a delivery changes the list being walked, which must not upset the
        // running delivery.
        PubSubManager::RegisterListener<LocalyticsBaseEvent>([](const auto&) {}, true);
      },
      true);
  PubSubManager::RegisterListener<GameStartEvent>([&](const auto&) { heard += "own "; }, true);

  PubSubManager::Publish(GameStartEvent{.WorldID = -3});
  // The listeners of the concrete event come first, although the one for the base event was
  // registered earlier.
  EXPECT_EQ(heard, "own Game_Start");
  // A field that was not set keeps its place in the list, with no value.
  EXPECT_EQ(attributes, (AnalyticsAttributes{{"world_id", "-3"}, {"game_mode", std::nullopt}}));

  PubSubManager::Publish(RoomCompleteEvent{{.Victory = true}});
  ASSERT_EQ(attributes.size(), 32u);
  EXPECT_EQ(attributes[5], AnalyticsAttribute("victory", "True"));
}

TEST_F(EventBus, AWaitEndsOnlyWithTheRoutineEvent) {
  const engine::RoutineHandle wait = PubSubManager::RegisterRoutineListener<Ping>();
  // An ordinary publish must leave the wait running; it takes the separate routine call to end it.
  PubSubManager::Publish<Ping>();
  RunFrames(2);
  EXPECT_TRUE(wait.IsRunning());
  PubSubManager::PublishRoutineEvent<Ping>();
  RunFrames(1);
  EXPECT_FALSE(wait.IsRunning());
}

/// The game's types and content, with no manager started.
class BareCore : public testing::RulesTest {
 protected:
  engine::Setup MakeSetup() override {
    engine::Setup setup = RulesTest::MakeSetup();
    // The hooks are what starts the managers, so without them the bus begins with no listeners of
    // theirs.
    setup.startUpHooks.clear();
    return setup;
  }
};

TEST_F(BareCore, ANestedStateChangeIsHeardBeforeTheOlderOne) {
  std::vector<GameState> heard;
  PubSubManager::RegisterListener<GameStateChangeEvent>(
      [](const auto&) { GameStateManager::SetCurrentState(GameState::LocationComplete); }, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>([&](const auto& event) { heard.push_back(event.GameState); },
                                                        true);
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  // The inner change is delivered in full before the outer delivery reaches the second listener,
  // so the newer state is heard first.
  EXPECT_THAT(heard, ElementsAre(GameState::LocationComplete, GameState::LevelComplete));
}

TEST_F(BareCore, ManagersThatTheSettingsNameStartFirstAndOnlyOnce) {
  engine::Assets::AddFile("Template Settings.yaml",
                          "{type: TemplateSettings, systemManagersTypeNames: [Game.C, Nobody, C]}");
  const SystemManager managers[] = {{"A", [] { engine::State<std::string>() += 'a'; }},
                                    {"B", [] { engine::State<std::string>() += 'b'; }},
                                    {"C", [] { engine::State<std::string>() += 'c'; }}};
  TemplateManager::Initialize(managers);
  // Game.C matches C by the part after the dot, Nobody is passed over and the second C starts
  // nothing. A and B follow in the order of the array.
  EXPECT_EQ(engine::State<std::string>(), "cab");
}

}  // namespace
}  // namespace Palvanteer
