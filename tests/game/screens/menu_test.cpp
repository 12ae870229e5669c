/*
 * Walks through the menu as a player would, by tapping paths in the scene and reading texts, and
 * checks the managers behind it. State is prepared in two ways: amounts that are set on a manager
 * count at once, while values written to the save file, and what the tutorials decide at launch,
 * need a `Restart` first. The tutorial tests also measure where arrows, bubbles and markers lie on
 * the screen, with `ExpectPointsPlainly` holding the rules for one step.
 */
#include "engine/ui/placement.h"
#include "engine/ui/widget.h"
#include "game/screens/screens_test.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "screens/currency/not_enough_currency_count.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/tutorials/tutorial_manager.h"
#include "screens/world_screen/location_reward_panel.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_rewards_settings.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using MenuTest = testing::ScreensTest;

// Energy is first spent until it no longer covers one run, so that Play opens the offer and not
// the run.
TEST_F(MenuTest, PlayWithoutEnergyOffersARefillForGems) {
  while (GameEnergyManager::EnergyCount() >= GameEnergyManager::kRunCost) GameEnergyManager::DegreaseEnergy();
  // A refill costs 50 gems: 60 pay for one and leave 10, so the second attempt below is turned
  // down and the energy stays at 20.
  PremiumCurrencyManager::SetPremiumCurrencyAmount(60);
  player.Tap("World/Play");
  EXPECT_FALSE(player.IsShown("HUD"));
  EXPECT_TRUE(player.IsShown("Top Bar/Timer"));

  player.Tap("Energy/Refill/Buy");
  EXPECT_EQ(player.TextOf("Top Bar/Energy"), "20/20");
  EXPECT_EQ(player.TextOf("Top Bar/Gems"), "10");
  player.Tap("Top Bar/Energy");
  player.Tap("Energy/Refill/Buy");
  EXPECT_EQ(GameEnergyManager::EnergyCount(), 20) << "too few gems";
}

TEST_F(MenuTest, TheGemPacksThatARefillLeadsToAreNotLeftUnderASheet) {
  // Opens a sheet before the refill is asked for. If that sheet stayed on top when the gem packs
  // appear, their button could not be tapped.
  player.Tap("World/Location");
  player.Tap("Top Bar/Energy");
  player.Tap("Energy/Refill/Buy");
  EXPECT_TRUE(player.CanTap("Gems 1/Buy"));
}

TEST_F(MenuTest, TheUpgradeTutorialPointsAtAnItemThatCanBeUpgraded) {
  for (const auto& [name, rarity] :
       {std::pair{"Moon Sabre", ItemRarityType::Epic}, {"Cog Repeater", ItemRarityType::Rare}}) {
    InventoryManager::AddItemToInventory(InventoryManager::GetWeaponSettings(name, rarity, 0));
  }
  // Coins are plentiful, so scrolls alone decide which of the two items can be upgraded.
  GameCurrencyManager::SetCurrencyAmount(5000);
  InventoryManager::SetScrollCount(0, 5);
  // The tutorial has to start with the items and scrolls already in place.
  Restart();
  player.Tap("Equipment Tab");
  player.Wait(0.5f);
  const auto placeOf = [&](const char* path) {
    return player.Require(path).Require<engine::Widget>().ScreenPosition();
  };
  // The marker has to pass over cell 1, whose item lacks scrolls, as the failed upgrade below
  // shows.
  EXPECT_LT(glm::distance(placeOf("Tutorials/Marker"), placeOf("Items/Bag Cell#2")), 1);

  player.Tap("Items/Bag Cell#1");
  player.Tap("Item Overview/Upgrade");
  EXPECT_EQ(player.TextOf("Floating Text"), "Not enough scrolls");
  EXPECT_FALSE(player.IsShown("Tutorials/Marker")) << "any item ends it";
}

/// Whether the shop's tutorial was running when the last one's end was announced, after the top bar had heard of it.
bool shopTutorialRanAtTheEnd = false;
// The event takes the address of a plain function, and the same address removes it again. Nothing
// can be captured that way, so the answer goes out through the variable above.
void NoteWhetherTheShopTutorialRuns() {
  shopTutorialRanAtTheEnd = TutorialManager::Instance().IsRunningTutorial(TutorialManager::Category::ShopFreeChest);
}

TEST_F(MenuTest, TheNextTutorialStartsAsTheLastEndsWhileTheRouletteStillTurns) {
  using enum TutorialManager::Category;
  SaveFile::Save("CGL", 4);
  GameCurrencyManager::SetCurrencyAmount(5000);
  Restart();
  TutorialManager& tutorials = TutorialManager::Instance();
  // Without this tutorial running, the upgrade below would end nothing and the later checks would
  // mean little.
  ASSERT_TRUE(tutorials.IsRunningTutorial(TalentUpgrade));
  player.Tap("Talents Tab");
  // Registered only around the tap, so that the flag can be set by no other tutorial's end.
  Brimsel::EventCenter::RegisterEvent<GameplayTutorialComplete>(&NoteWhetherTheShopTutorialRuns);
  player.Tap("Talents/Upgrade");
  Brimsel::EventCenter::UnregisterEvent<GameplayTutorialComplete>(&NoteWhetherTheShopTutorialRuns);
  EXPECT_TRUE(tutorials.IsTutorialFinished(TalentUpgrade));
  EXPECT_TRUE(shopTutorialRanAtTheEnd) << "it starts in the same frame";
  EXPECT_TRUE(player.IsShown("Talents/Highlight")) << "the roulette has not come to rest";
}

/// A step of a tutorial as it shows, with the buttons that its arrow could be taken to mean and the pictures that it
/// should leave in view.
struct PointedStep {
  // The path of the step in the scene; its arrow and its speech bubble are looked up beneath it.
  const char* step;
  const char* target;
  std::vector<const char*> otherButtons;
  std::vector<const char*> pictures;
};

// Compares screen rectangles. The arrow has to be near its target and clear of the other buttons,
// the bubble has to leave the target free, and the two together may hide only a little of each
// picture.
void ExpectPointsPlainly(const PointedStep& shown) {
  SCOPED_TRACE(shown.step);
  const auto rectOf = [](const std::string& path) {
    return engine::Placement::Of(playtest::Driver::Require(path)).ScreenRect();
  };
  const auto meet = [](const engine::Rect& one, const engine::Rect& other) { return !one.Overlap(other).IsEmpty(); };
  const engine::Rect arrow = rectOf(std::string(shown.step) + "/Arrow");
  const engine::Rect bubble = rectOf(std::string(shown.step) + "/Speech");
  const engine::Rect target = rectOf(shown.target);
  // The distance between the two rectangles on each axis, or 0 where they overlap on it. With the
  // arrow at x 40 to 90 and the target at 100 to 200, the x part is max(100 - 90, 40 - 200, 0) =
  // 10.
  const engine::Vec2 gap = glm::max(glm::max(target.min - arrow.max, arrow.min - target.max), engine::Vec2{0});
  // The limit grows with the arrow: one of 100 by 140 may stand just under 70 away.
  EXPECT_LT(glm::length(gap), std::max(arrow.Size().x, arrow.Size().y) * 0.5f) << "the arrow stands off its button";
  for (const char* button : shown.otherButtons) {
    EXPECT_FALSE(meet(arrow, rectOf(button))) << "the arrow lies on " << button;
  }
  // An empty overlap has to count as 0, whatever its corners are, so that it adds nothing to the
  // hidden area.
  const auto area = [](const engine::Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; };
  for (const char* picture : shown.pictures) {
    const engine::Rect seen = rectOf(picture);
    // The parts under the arrow and under the bubble are added up, and their sum has to stay below
    // an eighth of the picture.
    EXPECT_LT(area(seen.Overlap(arrow)) + area(seen.Overlap(bubble)), area(seen) / 8) << picture << " is hidden";
  }
  EXPECT_FALSE(meet(bubble, target)) << "the bubble hides its button";
}

// Follows the tutorials in the order in which they appear. Each `look` has to come before the taps
// that complete its step, and those taps bring on the next one, so the order of the blocks cannot
// be changed freely.
TEST_F(MenuTest, EachTutorialArrowPointsFromCloseByAtItsOwnButtonAndLeavesThePicturesInView) {
  SaveFile::Save("CGL", 4);
  SaveFile::Save("ProgressRecord", engine::Vec2{1, 19});
  GameCurrencyManager::SetCurrencyAmount(5000);
  // Whatever kind of item the free chest gives can then be upgraded.
  using enum EquipmentType;
  for (const EquipmentType kind : {MeleeWeapon, RangeWeapon, ChestPlate, Ring}) {
    InventoryManager::AddScrollsByType(5, kind);
  }
  Restart();
  // Round the buttons at the bottom of the world screen, with little room between them.
  const std::vector<const char*> aroundTabs{"World/Play",    "World/Earnings", "Shop Tab",
                                            "Equipment Tab", "World Tab",      "Events Tab"};
  // Waits until the arrow exists, then half a second more, so that positions are measured after
  // the step has appeared.
  const auto look = [&](const PointedStep& shown) {
    player.WaitFor(std::string(shown.step) + "/Arrow");
    player.Wait(0.5f);
    ExpectPointsPlainly(shown);
  };

  look({"TutorialStepWorldChestReward1", "World/Challenge", aroundTabs, {"World/Location/Hero"}});
  player.Tap("World/Challenge");
  player.Tap("Challenges/Claim");
  // The panel cannot be closed while the gems of the reward are still flying.
  player.Wait(3);
  player.Tap("Challenges/Close");
  look({"TutorialStepTalentUpgrade1", "Talents Tab", aroundTabs, {"World/Location/Hero"}});
  player.Tap("Talents Tab");
  player.Tap("Talents/Upgrade");
  // The roulette is still turning right after an upgrade, so it gets time to come to rest before
  // the page is left.
  player.Wait(5);
  player.Tap("Shop Tab");
  look({"TutorialStepShopFreeChest2",
        "Oak Chest/Free",
        {"Star Chest/Buy", "Shop Tab"},
        {"Oak Chest/Goods", "Star Chest/Goods"}});
  player.Tap("Oak Chest/Free");
  player.Tap("Chest Result/Done");
  look({"TutorialStepUpgradeWeapon1",
        "Equipment Tab",
        {"Shop Tab", "World Tab", "Epic Chest/Buy"},
        {"Epic Chest/Goods"}});
}

TEST_F(MenuTest, APageLeftOpenDuringARunDoesNotCoverTheWorldAfterIt) {
  Play();
  // Opens the page by its event while the run is on. If it were still open after quitting, it
  // would lie over the Play button.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop});
  player.Tap("Pause Button");
  player.Tap("Pause/Quit");
  player.Wait(0.5f);
  EXPECT_TRUE(player.CanTap("World/Play"));
}

TEST_F(MenuTest, OnlyMoreThanTheLastRoomReadsAsCleared) {
  for (const auto& [room, text] : {std::pair{50, "50/50"}, {51, "World Cleared"}}) {
    // Only the first of the four values changes, and it is the one that the world screen shows. A
    // value of 50 still reads as a room reached; 51 is one past the last room and reads as
    // cleared.
    SaveFile::Save("ProgressForLocations", std::vector{room, 1, 1, 1});
    Restart();
    EXPECT_EQ(player.TextOf("World/Reached"), text);
  }
}

TEST_F(MenuTest, AChallengeIsPaidOnlyOnceItIsReached) {
  // One short of 20: enough for the first challenge, but not for the next, which asks for stage
  // 20.
  SaveFile::Save("ProgressRecord", engine::Vec2{1, 19});
  Restart();
  const LocationRewards& first = LocationManager::LocationRewards().LocationRewardSettings().front();
  const float coins = Coins();
  const float gems = Gems();
  player.Tap("World/Challenge");
  EXPECT_FALSE(player.IsShown("Challenges/Previous"));
  player.Tap("Challenges/Claim");
  // Calls the panel directly, past its button. By now it shows the challenge for stage 20, so this
  // second call must pay nothing, and the sums below hold the first reward just once.
  player.Require("Challenges").Require<LocationRewardPanel>().GetReward();

  EXPECT_EQ(Coins(), coins + first.rewardValue);
  EXPECT_EQ(Gems(), gems + first.stones);
  EXPECT_EQ(player.TextOf("Challenges/Description"), "Reach Stage 20, World 1");
  EXPECT_EQ(player.TextOf("World/Challenge"), "Reach 1-20");
  EXPECT_FALSE(player.CanTap("Challenges/Close")) << "gems are flying";
  player.Wait(3.2f);
  EXPECT_FALSE(player.IsShown("Flying Icon"));
  EXPECT_TRUE(player.CanTap("Challenges/Close"));
}

TEST_F(MenuTest, TheLocationStripSettlesOnTheNearestAndLetsOnlyUnlockedOnesBeEntered) {
  // With this value the second location is open to the player and the third is not.
  SaveFile::Save("LULL", 2);
  Restart();
  player.Tap("World/Location");
  // Neither turn is a whole number, so the strip has to come to rest on a location by itself
  // before its title is read.
  player.Wheel("Locations/Strip", -1.8f);
  player.Wait(3);
  EXPECT_EQ(player.TextOf("Locations/Title"), "Ember Foundry");
  EXPECT_FALSE(player.IsShown("Locations/Enter"));

  player.Wheel("Locations/Strip", 0.7f);
  player.Wait(3);
  player.Tap("Locations/Enter");
  EXPECT_EQ(player.TextOf("World/Name"), "Sunken Cistern");
}

TEST_F(MenuTest, GemsPayACoinPriceAtTwiceTheShopsRateComparedUnroundedAndPaidRounded) {
  // The rate of the first coin offer in the shop: its coins divided by its price in gems.
  const float coinsPerGem =
      GlobalShopManager::CurrentCoinsCount(0) / GlobalShopManager::CoinsSettings().offerOfCoins[0].price;
  int paid = 0;
  for (const float held : {2.0f, 3.0f}) {
    PremiumCurrencyManager::SetPremiumCurrencyAmount(held);
    // Coins worth 1.2 gems in the shop cost 1.2 * 2 = 2.4 gems here, which shows as "x2". Holding
    // 2 is less than 2.4, so the first pass pays nothing; holding 3 is enough, pays the rounded 2
    // and leaves 1.
    const NotEnoughCurrencyCount request{coinsPerGem * 1.2f, [&](int gems) { paid += gems; }};
    PubSubManager::Publish(ShowPanelEvent{PanelsType::NotEnoughCurrencyPanel, request});
    EXPECT_EQ(player.TextOf("Not Enough Coins/Pay"), "x2");
    player.Tap("Not Enough Coins/Pay");
  }
  EXPECT_EQ(paid, 2);
  EXPECT_EQ(Gems(), 1);
}

TEST_F(MenuTest, TwoLevelsAtOncePayTwiceAndUnlockTheTalents) {
  player.Tap("Talents Tab/Lock");
  EXPECT_FALSE(player.IsShown("Pages/Talents"));
  const float gems = Gems();
  // 2.9 times the first requirement covers two levels in one call. The ribbon names only the last
  // level reached, while the 20 gems are the pay for both.
  GameLevelManager::IncrementCurrentExperienceValue(GameLevelManager::GameLevelProgress().RequiredExperienceValue *
                                                    2.9f);
  EXPECT_EQ(player.TextOf("Account Level/Ribbon"), "Received level 3!");
  EXPECT_EQ(Gems(), gems + 20);
  player.Tap("Account Level/Collect");

  player.Tap("Talents Tab");
  player.Wait(0.5f);
  // The open tab is wider than the others, so the highlight has to be measured against the tab's
  // new centre, after the half second has passed.
  EXPECT_EQ(player.Require("Talents Tab").Require<engine::Widget>().Size().x, 361);
  EXPECT_EQ(player.Require("World Tab").Require<engine::Widget>().Size().x, 181);
  EXPECT_NEAR(player.CenterOf(player.Require("Tab Bar/Highlight")).x, player.CenterOf(player.Require("Talents Tab")).x,
              1);
}

}  // namespace
}  // namespace Scripts
