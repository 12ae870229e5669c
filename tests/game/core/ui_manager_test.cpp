/*
 * Checks how the interface manager turns events and game states into visible screens and panels,
 * and how purchases are listed and reported. The Interface fixture spawns a small tree in which
 * everything starts inactive, so what Shows finds was switched on by the manager. Panels are
 * driven by published events, screens by the game state, and the pause panel by a loss of focus.
 */
#include "core/ui/ui_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/purchases/purchase_manager.h"
#include "core/purchases/purchase_settings.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "game/event_recorder.h"
#include "game/game_test.h"
#include "services/purchases/on_iap_event.h"

namespace Palvanteer {
namespace {

/// Notes how it is opened and closed.
struct Witness : UIPanel {
  void SetPanel(const std::any& subData) override {
    // The cast throws unless the data is a string, so events that open this panel have to carry
    // one.
    notes += std::any_cast<std::string>(subData);
    UIPanel::SetPanel(subData);
  }
  void HidePanel() override {
    notes += '.';
    UIPanel::HidePanel();
  }

  std::string notes;
};

class Interface : public testing::RulesTest {
 protected:
  void BeforeStart() override { engine::SaveFile::Save("ITP", true); }
  // The base must come first, as it starts the application. Witness is then added before the tree
  // that names it, and one frame lets the manager begin its work.
  void SetUp() override {
    RulesTest::SetUp();
    AddTypes<Witness>();
    Spawn(R"(
components: {UIManager: {}}
children:
  Menu:
    active: false
    components: {UIScreen: {screenType: MainMenu}}
    children: {World: {active: false, components: {UIPanel: {panelType: Locations}}}}
  Run: {active: false, components: {UIScreen: {screenType: HUD}}}
  Shop: {active: false, components: {Witness: {panelType: Shop}}}
  Pause: {active: false, components: {UIPanel: {panelType: Pause}}}
)");
    RunFrames(1);
  }

  // Looks at the whole chain of parents, so a panel under a hidden screen counts as hidden. The
  // name must exist, as the result of Find is used unchecked.
  static bool Shows(std::string_view name) { return engine::Scene::Find(name)->IsActiveInHierarchy(); }
};

TEST_F(Interface, PanelsOpenOnceAndShareOneFlag) {
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop, std::string("first")});
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop, std::string("second")});
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Pause});
  EXPECT_TRUE(UIManager::IsAnyPanelEnabled());
  PubSubManager::Publish(HidePanelEvent{PanelsType::Pause});
  EXPECT_TRUE(Shows("Shop"));
  // There is one flag and no count, so closing Pause clears it although Shop is still open.
  EXPECT_FALSE(UIManager::IsAnyPanelEnabled());

  PubSubManager::Publish<HideAllPanelsEvent>();
  EXPECT_FALSE(Shows("Shop"));
  // The second request found the panel open and did not set it again, and it was closed just once.
  EXPECT_EQ(engine::Scene::Find("Shop")->Require<Witness>().notes, "first.");
}

TEST_F(Interface, ScreensFollowTheStateAndOnlyARunningGamePauses) {
  const auto losesFocusToPause = [&] {
    // Focus is given first, so that taking it away is a change each time.
    application->SetFocus(true);
    application->SetFocus(false);
    return Shows("Pause");
  };
  EXPECT_TRUE(Shows("World"));
  EXPECT_FALSE(losesFocusToPause());

  GameStateManager::SetCurrentState(GameState::PreGame);
  EXPECT_TRUE(Shows("Run"));
  EXPECT_FALSE(Shows("World"));
  GameStateManager::SetCurrentState(GameState::Game);
  // In the Game state but with time standing still, the loss of focus must not open the pause
  // panel.
  engine::Time::SetScale(0);
  EXPECT_FALSE(losesFocusToPause());
  engine::Time::SetScale(1);
  EXPECT_TRUE(losesFocusToPause());

  // Goes back to the menu from a frozen, paused game: the change of state has to close the panel
  // and set time running again.
  engine::Time::SetScale(0);
  GameStateManager::SetCurrentState(GameState::Menu);
  EXPECT_TRUE(Shows("World"));
  EXPECT_FALSE(Shows("Pause") || Shows("Run"));
  EXPECT_EQ(engine::Time::Scale(), 1);
}

using Purchases = testing::RulesTest;

TEST_F(Purchases, ProductsAreListedByTypeAndOnlyCompletedOnesAreReported) {
  auto& products = engine::Assets::Load<PurchaseSettings>("Purchase System/Settings").products;
  // The shipped products go first, so that the lists hold just the four made here.
  products.clear();
  for (const auto& [id, type] : {std::pair{"A", 0}, {"B", 1}, {"C", 0}, {"D", 2}}) {
    engine::Assets::AddFile(fmt::format("{}.yaml", id),
                            fmt::format("{{type: ProductInfo, productId: {}, productType: {}}}", id, type));
    products.push_back(engine::Assets::Load<ProductInfo>(id));
  }
  // A comma follows each id, the last one included.
  EXPECT_EQ(PurchaseManager::ProductList(ProductType::Consumable), "A,C,");
  EXPECT_EQ(PurchaseManager::ProductList(ProductType::NonConsumable), "B,");

  testing::EventRecorder<PurchaseCompleteEvent> completed;
  // Creates the manager before the events are posted, so that it is there to hear them.
  PurchaseManager::Instance();
  Brimsel::EventCenter::PostEvent(Brimsel::OnIapEvent("B", 1, "USD", Brimsel::IapState::Restored, ""));
  Brimsel::EventCenter::PostEvent(Brimsel::OnIapEvent("A", 1, "USD", Brimsel::IapState::Completed, ""));
  // B was restored and not completed, so it is not reported.
  EXPECT_THAT(completed.Each(&PurchaseCompleteEvent::ProductId), testing::ElementsAre("A"));
}

}  // namespace
}  // namespace Palvanteer
