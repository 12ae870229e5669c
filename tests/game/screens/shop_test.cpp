/*
 * Drives the shop with a simulated player and with published purchase events, then compares
 * balances, inventory, saved records and the screen with the shop's own settings. The purchase
 * tests publish the completion event themselves, so no store or payment step takes part. Balances
 * are read before the action and compared by difference, which keeps the tests independent of what
 * the fixture starts with. The remaining tests cover swiping, chest reminders and the tutorial
 * that hands out a free chest.
 */
#include "core/purchases/purchase_manager.h"
#include "device/notifications.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "engine/ui/scroll_view.h"
#include "game/screens/screens_test.h"
#include "hero/run/player_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using ShopTest = testing::ScreensTest;

const ChapterPack& Pack(int index) { return GlobalShopManager::SpecialOfferSettings().chapterPacks.at(index); }

// The tests read balances straight after this call or a frame later, so they rely on the grant
// being made while the event is handled.
void Complete(const ProductInfo& product) { PubSubManager::Publish(PurchaseCompleteEvent{product.productId}); }

// A pack's scrolls are split at random between ranged and melee weapons, so only the sum of both
// can be foretold.
int WeaponScrolls() {
  return InventoryManager::GetMaterialsCountEquipmentType(EquipmentType::RangeWeapon) +
         InventoryManager::GetMaterialsCountEquipmentType(EquipmentType::MeleeWeapon);
}

TEST_F(ShopTest, APurchaseThatCompletesDuringARunIsGrantedThereWithoutOpeningTheShop) {
  Play();
  const float gems = Gems();
  const int scrolls = WeaponScrolls();
  const int revives = PlayerLevelManager::CollectedRevivesCount();
  const auto items = std::ssize(InventoryManager::ItemsInInventory());
  const OfferOfStones& offer = GlobalShopManager::StonesSettings().offersOfStones.back();
  // Both purchases complete before anything is checked, so the gems must rise by the sum of the
  // stones offer and the pack.
  Complete(*offer.productInfo);
  Complete(*Pack(3).productInfo);

  EXPECT_EQ(Gems(), gems + offer.stonesCount + Pack(3).gems);
  EXPECT_EQ(WeaponScrolls(), scrolls + Pack(3).randomScrolls);
  EXPECT_EQ(PlayerLevelManager::CollectedRevivesCount(), revives + Pack(3).freeRevivals);
  EXPECT_EQ(std::ssize(InventoryManager::ItemsInInventory()), items + Pack(3).randomEpicEquipment);
  // Back in the menu the shop must still be closed; a grant that had queued its panel for later
  // would show up here.
  GameStateManager::SetCurrentState(GameState::Menu);
  EXPECT_FALSE(player.IsShown("Shop"));
}

TEST_F(ShopTest, APackSplitsItsScrollsAlikeWhetherItsBurstsPlayOrNot) {
  const ChapterPack& pack = Pack(1);
  // The product is zero as soon as one of the three is zero, so this stops the test if the pack no
  // longer holds coins, gems and scrolls together.
  ASSERT_GT(pack.coins * pack.gems * pack.randomScrolls, 0);
  const auto splits = [&] {
    std::vector<int> ranged;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      const int before = InventoryManager::GetMaterialsCountEquipmentType(EquipmentType::RangeWeapon);
      // Reseeding right before each purchase ties the split to the seed alone. If granting drew
      // extra numbers from this source for its visuals, the menu and the run would give different
      // lists.
      engine::Random::Rules() = engine::RandomSource(seed);
      Complete(*pack.productInfo);
      // The ranged share is enough, since the melee share is the rest of the pack's fixed number
      // of scrolls.
      ranged.push_back(InventoryManager::GetMaterialsCountEquipmentType(EquipmentType::RangeWeapon) - before);
    }
    return ranged;
  };
  const std::vector<int> inTheMenu = splits();
  player.Wait(3);
  player.Tap("World Tab");
  Play();
  EXPECT_EQ(splits(), inTheMenu) << "the bursts are skipped in a run";
}

TEST_F(ShopTest, APackIsGrantedOnceAndAShortRecordOfPacksIsPadded) {
  SaveFile::Save("LULL", 3);
  // The record has one entry although there are four packs. Buying the pack at index 2 must
  // stretch it to true, false, true, false, keeping the first entry and filling the gap.
  SaveFile::Save("PurchasedPackages", std::vector{true});
  player.Tap("Shop Tab");
  EXPECT_EQ(player.FindAll("Pack Card").size(), 2);
  player.Tap("World Tab");

  const float coins = Coins();
  Complete(*Pack(2).productInfo);
  player.RunFrames(1);
  EXPECT_EQ(Coins(), coins + Pack(2).coins);
  EXPECT_THAT(SaveFile::Load<std::vector<bool>>("PurchasedPackages"), testing::ElementsAre(true, false, true, false));
  // With packs 0 and 2 owned, the first card left is pack 1.
  EXPECT_EQ(player.TextOf("Shop/Pack Card/Title"), Pack(1).description);
}

TEST_F(ShopTest, TheFirstLevelOfLuckMakesCoinPacksLarger) {
  const float before = GlobalShopManager::CurrentCoinsCount(0);
  TalentsManager::UpgradeTalent(TalentType::Luck);
  // Only growth is asserted, so the size of the bonus can be tuned without touching this test.
  EXPECT_GT(GlobalShopManager::CurrentCoinsCount(0), before);
}

TEST_F(ShopTest, EveryOfferIsAProductOfTheStoreAtItsPriceAndEveryRewardHasItsIcon) {
  const std::string products = PurchaseManager::ProductList(ProductType::Consumable);
  const auto expectListed = [&](const auto& offer) {
    // The comma keeps an id from matching the start of a longer one: "gems1," is not found in
    // "gems10,".
    EXPECT_THAT(products, testing::HasSubstr(offer.productInfo->productId + ","));
    // An offer states its price in whole units and the product in hundredths, so 4.99 must meet
    // 499, compared as floats because the multiplication may round.
    EXPECT_FLOAT_EQ(offer.price * 100, offer.productInfo->price) << offer.description;
  };
  std::ranges::for_each(GlobalShopManager::StonesSettings().offersOfStones, expectListed);
  for (const ChapterPack& pack : GlobalShopManager::SpecialOfferSettings().chapterPacks) {
    expectListed(pack);
    const int rewards[] = {
        pack.gems, pack.coins, pack.freeRevivals, pack.obsidianChestKeys, pack.randomScrolls, pack.randomEpicEquipment};
    // The pack's amountOfData must equal the number of reward kinds it really gives: one with gems
    // and coins and zeros elsewhere needs 2.
    EXPECT_EQ(std::ranges::count_if(rewards, [](int count) { return count > 0; }), pack.amountOfData)
        << pack.description;
  }
}

TEST_F(ShopTest, ASwipeSettlesOnAPackAndADragUpwardsScrollsTheShop) {
  SaveFile::Save("LULL", 3);
  player.Tap("Shop Tab");
  player.Wait(0.5f);
  const engine::Vec2 middle = player.CenterOf(player.Require("Pack Card"));
  // Mostly sideways with a slight drift, while the later swipe is mostly vertical from the same
  // strip, so the main direction has to decide whether the packs or the shop move.
  player.Swipe("Packs", {-480, 20});
  player.Wait(3);
  EXPECT_NEAR(player.CenterOf(player.Require("Pack Card#2")).x, middle.x, 1);
  EXPECT_TRUE(player.CanTap("Pack Card#2/Buy"));
  player.Swipe("Packs", {20, 200});
  EXPECT_GT(player.Require("Shop/List").Require<engine::ScrollView>().Progress(), 0.1f);
}

TEST_F(ShopTest, OnlyAChestThatIsNotYetFreeGetsAReminder) {
  const engine::DateTime firstLaunch = GlobalShopManager::OldTimeForChest(TimedChest::Weekly);
  engine::Clock::Advance(engine::TimeSpan::FromHours(30));
  application->SetFocus(false);
  const auto pending = device::Notifications::Pending();
  ASSERT_EQ(pending.size(), 1);
  // The due time counts from the stored chest time, not from the moment focus is lost: 168 hours
  // is one week, and the 30 hours already gone must not be added.
  EXPECT_NEAR((pending[0].due - firstLaunch).TotalHours(), 168, 0.001);
}

TEST_F(ShopTest, TheTutorialGivesOneChestHoweverTheShopWasReached) {
  TutorialManager::Instance().StartTutorial(TutorialManager::Category::ShopFreeChest);
  // Opens the shop by event instead of by its tab, the other way in that the tutorial has to cope
  // with.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::Shop});
  player.Tap("Oak Chest/Free");
  player.Tap("Chest Result/Done");
  EXPECT_FALSE(player.IsShown("Oak Chest/Free"));
}

TEST_F(ShopTest, LeavingThePanelEndsATutorialOnlyAtItsLaterStep) {
  using enum TutorialManager::Category;
  TutorialManager& tutorials = TutorialManager::Instance();
  tutorials.StartTutorial(ShopFreeChest);
  // Arrives before the shop was ever opened, so the tutorial is still at its first step and must
  // survive it. Leaving by the World Tab after a real visit finishes it.
  PubSubManager::Publish(HidePanelEvent{PanelsType::Shop});
  player.Tap("Shop Tab");
  EXPECT_TRUE(tutorials.IsRunningTutorial(ShopFreeChest));
  player.Tap("World Tab");
  EXPECT_TRUE(tutorials.IsTutorialFinished(ShopFreeChest));
  player.Tap("Shop Tab");
  EXPECT_FALSE(tutorials.IsInTutorial());
}

}  // namespace
}  // namespace Scripts
