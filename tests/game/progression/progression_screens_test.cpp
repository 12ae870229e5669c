/*
 * Drives the progression screens of the whole game by tapping named widgets, then checks both the
 * shown text and the state behind it. Items and currency are handed out through the managers
 * first, and a tab is opened by sending its action to the owner of the UI manager. Several tests
 * leave a screen halfway through an action, such as a ring choice, a fuse pick or a running
 * roulette, and check that nothing is left over or applied twice. Published events are recorded
 * where a screen only reports its result.
 */
#include "core/analytics/economy_events.h"
#include "core/currency/game_currency_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "game/event_recorder.h"
#include "game/progression/progression_test.h"
#include "playtest/driver.h"
#include "playtest/skip_tutorials.h"
#include "progression/account/game_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/items/level_price_settings.h"
#include "progression/offline/offline_earnings.h"
#include "progression/talents/talents_manager.h"
#include "screens/currency/not_enough_currency_count.h"

namespace Scripts {
namespace {

using enum ItemRarityType;
using testing::ElementsAre;

class ProgressionScreens : public WithoutGifts<testing::GameTest> {
 protected:
  void BeforeStart() override { playtest::SkipTutorials(); }

  /// As the tab's button does.
  void OpenTab(std::string_view action = "OpenCharactersPanel") {
    // One frame runs before the action, so the game has settled after the setup, and one after it,
    // so the panel is there to be tapped.
    RunFrames(1);
    engine::Scene::FindComponent<UIManager>()->Owner().Send(action);
    RunFrames(1);
  }
  void WearTwoRingsAndChooseAThird() {
    Wear("Ruby Ring");
    Wear("Ruby Ring");
    Give("Star Ring");
    OpenTab();
    // Cells count from 1. The bag shows rings ahead of weapons at this point, so the Star Ring is
    // in cell 1 even if a blade was given earlier.
    player.Tap("Items/Bag Cell#1");
  }

  playtest::Driver player;
};

TEST_F(ProgressionScreens, AThirdRingGoesIntoTheSlotThatIsChosenUnlessTheBagChangesFirst) {
  Give("Steel Blade", Epic);
  InventoryManager::AddScrollsByType(1, EquipmentType::Ring);
  GameCurrencyManager::Add(100);
  WearTwoRingsAndChooseAThird();
  player.Tap("Item Overview/Upgrade");
  player.Tap("Item Overview/Equip");
  // Both ring slots are taken, so Equip does not swap yet but marks the two slots to choose from.
  // The label shows Lv.2 for level index 1.
  EXPECT_EQ(player.FindAll("Hint").size(), 2u);
  EXPECT_EQ(player.TextOf("Items/Bag Cell#1"), "Lv.2");

  // Sorting by rarity moves the epic blade to cell 1 and the Star Ring to cell 2. It also cancels
  // the pending choice, so the ring has to be equipped again before a slot is tapped.
  player.Tap("Sort");
  EXPECT_FALSE(player.IsShown("Hint"));
  player.Tap("Items/Bag Cell#2");
  player.Tap("Item Overview/Equip");
  player.Tap("Second Ring Slot");
  EXPECT_THAT(Worn(EquipmentType::Ring), ElementsAre("Ruby Ring Common 0", "Star Ring Common 1"));
  EXPECT_THAT(Bag(), ElementsAre("Steel Blade Epic 0", "Ruby Ring Common 0"));
}

TEST_F(ProgressionScreens, FusingBothWornRingsEmptiesASlotAndOldPicksDoNotLinger) {
  Wear("Ruby Ring");
  Wear("Ruby Ring");
  Give("Ruby Ring");
  OpenTab();
  player.Tap("Open Fuse");
  // This pick is abandoned by leaving the tab. If it were still held on return, the three taps
  // below would not make up a clean set of three.
  player.Tap("Fuse Cell#4");

  OpenTab();
  player.Tap("Open Fuse");
  for (const char* cell : {"Fuse Cell#1", "Fuse Cell#2", "Fuse Cell#3"}) player.Tap(cell);
  player.Tap("Confirm");
  player.Tap("After Fuse/Continue");
  player.Tap("Back");
  // Two of the three fused rings were worn and one ring comes back, so one slot is left empty.
  EXPECT_THAT(Worn(EquipmentType::Ring), ElementsAre("Ruby Ring Great 0"));
  EXPECT_TRUE(player.IsShown("Second Ring Slot/Empty"));
}

TEST_F(ProgressionScreens, GemsReplaceTheCoinsButNeverTheScrolls) {
  GameCurrencyManager::Add(50);
  OpenTab();
  player.Tap("Melee Slot");
  // The recorders start after the item overview has opened, so its own panel events are not
  // counted.
  testing::EventRecorder<ShowPanelEvent> panels;
  testing::EventRecorder<UpgradeEvent> upgrades;
  player.Tap("Item Overview/Upgrade");
  EXPECT_EQ(panels.Count(), 0);

  InventoryManager::AddScrollsByType(1, EquipmentType::MeleeWeapon);
  player.Tap("Item Overview/Upgrade");
  const auto shortage = std::any_cast<NotEnoughCurrencyCount>(panels.events.at(0).SubData);
  // The full coin price is asked for, not the price less the 50 coins held, and those 50 are still
  // there after the purchase.
  EXPECT_EQ(shortage.CurrencyCount, InventoryManager::GetCurrentCoinPrice(0));
  // Calling back with 7 stands for paying that many gems, and the same 7 appears in the expected
  // analytics event.
  shortage.PurchaseCallBack(7);
  EXPECT_THAT(Worn(EquipmentType::MeleeWeapon), ElementsAre("Steel Blade Common 1"));
  EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 50);
  EXPECT_EQ(InventoryManager::GetMaterialsCountEquipmentType(EquipmentType::MeleeWeapon), 0);
  const UpgradeEvent expected{0, "steel_blade", "common", "1", "item", "gems", "item_upgrade", 1, 0, 7, "succes"};
  EXPECT_EQ(upgrades.events.at(0).GetAttributes(), expected.GetAttributes());
}

TEST_F(ProgressionScreens, AHeroShowsEveryonesBonusesAndStopsWhereThePricesEnd) {
  const int lastLevel = int(HeroLevelingManager::HeroLevelUpgradeSettings().priceSettings.size());
  // The account rises one level further than there are prices, so that the price list and not the
  // account level is what stops the hero.
  for (int level = 0; level <= lastLevel; ++level) GameLevelManager::LevelUp();
  engine::SaveFile::Save("HeroesLevels", std::vector<engine::Vec2>{{0, lastLevel}, {1, 0}});
  std::vector<Hero>& heroes = HeroLevelingManager::Heroes();
  heroes[0].Damage = 50;
  heroes[0].DamageMultiplier = 0;
  heroes[0].HeroBonusValues = {{{.bonusValue = 10, .bonusValueSuffix = "%"}, 2}, {{.bonusValue = 1000}, lastLevel + 2}};
  heroes[1].HeroBonusValues = {{{.bonusValue = 20}, 1, true}, {{.bonusValue = 300}, 1}};

  OpenTab();
  player.Tap("Characters/Heroes");
  player.Tap("Hero List/Upgrade");
  // The hero's own 10% gives 50 * 1.1 = 55, and the other hero's shared bonus adds 20. The 1000
  // lies one level out of reach and the 300 is not shared.
  EXPECT_EQ(player.TextOf("Hero Upgrade/Attack/Value"), "75");
  EXPECT_FALSE(player.IsShown("Hero Upgrade/Upgrade"));
}

TEST_F(ProgressionScreens, LeavingDuringTheRouletteRaisesTheTalentOnce) {
  for (int level = 0; level < 5; ++level) GameLevelManager::LevelUp();
  GameCurrencyManager::Add(1000);
  OpenTab("OpenTalentsPanel");
  player.Tap("Tree/Upgrade");
  OpenTab();
  // Leaving must apply the pending raise at once. Four more seconds on the reopened tab then show
  // that the roulette does not apply it again.
  EXPECT_EQ(TalentsManager::ValueOf(TalentType::Honor), 1);
  OpenTab("OpenTalentsPanel");
  RunSeconds(4);
  EXPECT_EQ(TalentsManager::CurrentTalentTreeLevel(), 1);
  EXPECT_TRUE(player.CanTap("Tree/Upgrade"));
}

TEST_F(ProgressionScreens, EarningsStillRefreshAfterThePanelWasClosedOnTheMinute) {
  RunFrames(1);
  TalentsManager::UpgradeTalent(TalentType::Luck);
  PubSubManager::Publish(ShowPanelEvent{PanelsType::OfflineEarningPanel});
  RunFrames(2);
  PubSubManager::Publish(HidePanelEvent{PanelsType::OfflineEarningPanel});
  // The clock stops one second short of the minute, so 1.5 seconds of play carry the reopened
  // panel across it and it has to refresh by itself.
  engine::Clock::Advance(engine::TimeSpan::FromSeconds(59));
  PubSubManager::Publish(ShowPanelEvent{PanelsType::OfflineEarningPanel});
  RunSeconds(1.5f);
  EXPECT_EQ(player.TextOf("Rewards"), "x5");
  EXPECT_EQ(player.TextOf("Timer/Time"), "00:59:00");
}

}  // namespace
}  // namespace Scripts
