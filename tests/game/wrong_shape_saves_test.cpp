/*
 * Plays a little, quits so that everything is stored, and then starts the game again on that
 * folder with one save replaced. Each round begins from the same saved files, so the damage done
 * in one round does not reach the next.
 */
#include "engine/storage/data_folder.h"
#include "game/screens/screens_test.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "support/folder_files.h"

namespace Scripts {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The game of a player whose bag and heroes were stored, and then one file was given another shape.
class WrongShapeSaves : public testing::ScreensTest {};

TEST_F(WrongShapeSaves, AreRestoredFromTheLastGoodCopyWithOneWarning) {
  for (int i = 0; i < 3; ++i) InventoryManager::AddItemToInventory(InventoryManager::GetRandomItem());
  const Hero first = HeroLevelingManager::Heroes().at(0);
  for (int level = 0; level < 4; ++level) HeroLevelingManager::RaiseHeroLevel(first);
  const std::size_t items = InventoryManager::ItemsInInventory().size();
  Quit();
  const testing::Files saved = testing::ReadFiles(dataFolder.Path());

  // Both texts are valid JSON and have their "value" field, so a check of the syntax alone would
  // let them through.
  for (const auto& [file, wrong] :
       {std::pair{"saves/SI.json", R"({"value":{"a":1}})"}, {"saves/HeroesLevels.json", R"({"value":[1]})"}}) {
    SCOPED_TRACE(file);
    testing::Files files = saved;
    files[file] = wrong;
    testing::SetFiles(dataFolder.Path(), files);
    Restart();
    EXPECT_EQ(InventoryManager::ItemsInInventory().size(), items);
    EXPECT_EQ(HeroLevelingManager::GetHeroLevel(first), 4);
    EXPECT_THAT(logLines, Contains(HasSubstr(std::string(file) + " cannot be read")).Times(1));
    Quit();
    // Cleared after the quit, so that the count of warnings in the next round starts from nothing.
    logLines.clear();
  }
}

}  // namespace
}  // namespace Scripts
