/*
 * Stores runs with one impossible value each and checks that resuming reads it within its limits,
 * warns once and ends without costing the player coins. Each case sets `crafting` and restarts;
 * BeforeStart then writes the altered run for the launch to find. The test resumes it through the
 * screens, checks the limit, fails the run and looks at the save and the coins.
 */
#include <functional>
#include <limits>

#include "engine/assets/assets.h"
#include "game/screens/screens_test.h"
#include "hero/abilities/ability_type.h"
#include "hero/run/player_level_manager.h"
#include "hero/run/player_level_progression.h"
#include "hero/run/saved_progress.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using testing::Contains;
using testing::HasSubstr;

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kSmallest = std::numeric_limits<int>::min();

/// The game of a player whose run, left in its fourth room, holds a number that no run makes.
class OutOfRangeRuns : public testing::ScreensTest {
 protected:
  // On the fixture's first start `crafting` is empty, so only the coins are stored. Each later
  // start writes the same coins again, which gives every case the same balance to begin with.
  void BeforeStart() override {
    ScreensTest::BeforeStart();
    SaveFile::Save("TMP_CA", kCoins);
    if (crafting) {
      SavedProgress run = LeftRun();
      crafting(run);
      SaveFile::Save(SavedProgress::kKey, run);
    }
  }

  /// A run with an item, an ability and coins of its own.
  SavedProgress LeftRun() const {
    // RoomIndex counts from 0, so 3 is the fourth room. `itemName` has to be set before the run is
    // written.
    return {.RoomIndex = 3,
            .CollectedAbilities = {{AbilityType::PlusForwardBullet}},
            .CollectedItems = {{.ItemName = itemName, .ItemRarity = ItemRarityType::Rare}},
            .CurrentLevel = 2,
            .CurrentHpValue = 300,
            .RemainRevives = 1,
            .ReviveSource = "none",
            .SessionCurrencyValue = 200};
  }

  static const PlayerLevelProgression& Levels() {
    return engine::Assets::Load<PlayerLevelProgression>("PlayerLevelProgress/PlayerLevelProgress");
  }
  static int MaxLevel() { return Levels().MaxLevel(); }
  // Reads the stored run anew through the same loader, with its limits applied, rather than what
  // the resumed run holds in memory.
  static SavedProgress Stored() { return SavedProgress::Load(Levels()).value(); }

  static constexpr float kCoins = 5724;
  std::string itemName;
  std::function<void(SavedProgress&)> crafting;
};

TEST_F(OutOfRangeRuns, AResumedRunIsReadWithinWhatARunHoldsAndEndsWithoutTakingCoins) {
  using Run = SavedProgress;
  // Looks the item up at each call, because every case resumes a new run.
  const auto item = [] { return PlayerLevelManager::CollectedItems().at(0); };
  struct Case {
    std::string name;
    std::function<void(Run&)> craft;
    std::function<bool()> isWithin;
  };
  // Each case spoils one field of an otherwise valid run. Rarities above the known ones are read
  // as Legendary, whether just unknown like 9999 or the largest int, and those below as Common. Of
  // 2000 stored abilities, MaxLevel() + 11 remain.
  const Case cases[] = {
      {"the rarest", [](Run& run) { run.CollectedItems[0].ItemRarity = ItemRarityType(kLargest); },
       [&] { return item().ItemRarity == ItemRarityType::Legendary; }},
      {"no rarity", [](Run& run) { run.CollectedItems[0].ItemRarity = ItemRarityType(9999); },
       [&] { return item().ItemRarity == ItemRarityType::Legendary; }},
      {"the commonest", [](Run& run) { run.CollectedItems[0].ItemRarity = ItemRarityType(kSmallest); },
       [&] { return item().ItemRarity == ItemRarityType::Common; }},
      {"the last item level", [](Run& run) { run.CollectedItems[0].LevelIndex = kLargest; },
       // A resumed run records its items again at the first level, and shows them at the stored one.
       [] { return Stored().CollectedItems.at(0).LevelIndex == InventoryManager::ItemLevelCount() - 1; }},
      {"the top level", [](Run& run) { run.CurrentLevel = kLargest; },
       [] { return PlayerLevelManager::PlayerCurrentLevel() == MaxLevel(); }},
      {"no coins", [](Run& run) { run.SessionCurrencyValue = -3.4028235e38f; },
       [] { return GameCurrencyManager::SessionCurrencyAmount() == 0; }},
      {"no coins either", [](Run& run) { run.SessionCurrencyValue = -1000; },
       [] { return GameCurrencyManager::SessionCurrencyAmount() == 0; }},
      {"an ability at each level, from each figure and at the entry",
       [](Run& run) { run.CollectedAbilities.resize(2000, {AbilityType::PlusForwardBullet}); },
       [] { return int(PlayerLevelManager::CollectedAbilities().size()) == MaxLevel() + 11; }},
  };
  // Takes the name of an existing item, so that the rarity or level is the one thing wrong with
  // it.
  itemName = InventoryManager::GetRandomItem().EquipmentSettings->equipmentName;
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.name);
    crafting = tried.craft;
    Restart();
    player.Tap("Resume/Continue");
    player.Wait(1);
    EXPECT_TRUE(tried.isWithin());
    EXPECT_THAT(logLines, Contains(HasSubstr("Saved IRP: ")).Times(1));

    player.Wait(3);
    // Failing the run, declining the revive and leaving the results is the way to its end, where
    // the stored run is removed and its coins are paid.
    GameStateManager::SetCurrentState(GameState::PreLevelFailed);
    player.Tap("Revive/Close");
    player.Tap("Results/Continue");
    player.Wait(1);
    EXPECT_FALSE(SaveFile::KeyExists(SavedProgress::kKey));
    // A session of -1000 coins added as stored would leave 5724 - 1000 = 4724; read as 0, it takes
    // nothing away.
    EXPECT_GE(Coins(), kCoins);
    // The next case again expects exactly one warning.
    logLines.clear();
  }
}

}  // namespace
}  // namespace Scripts
