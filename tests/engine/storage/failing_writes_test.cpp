#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/save_file.h"
#include "engine/storage/snapshot.h"
#include "support/engine_test.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using engine::DataFolder;
using engine::SaveFile;

using FailingWrites = EngineTest;

/// Saves the coins, and answers whether all of it reached the disk.
bool SaveCoins(int coins) {
  SaveFile::Save("coins", coins);
  return DataFolder::Flush();
}

TEST_F(FailingWrites, AJournalThatNamesAFolderItselfIsDamaged) {
  const std::filesystem::path folder = dataFolder.Path();
  for (const std::string name : {".", "saves/.", "saves/./coins.json"}) {
    SCOPED_TRACE(name);
    Launch();
    ASSERT_TRUE(SaveCoins(5));
    Quit();
    engine::Snapshot journal;
    journal.files = {{name, "{\"value\":9}"}, {"saves/level.json", "{\"value\":9}"}};
    std::ofstream(folder / "journal") << journal.ToText();
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 5);
    EXPECT_FALSE(SaveFile::KeyExists("level"));
    EXPECT_TRUE(SaveCoins(6));
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 6);
    Quit();
    EXPECT_THAT(ReadFiles(folder), Contains(Pair(StartsWith("damaged/journal."), journal.ToText())));
  }
}

}  // namespace
}  // namespace testing
