/*
 * Makes chosen changes on the disk fail, then checks what is still saved, what is logged and what
 * the next launch reads back. A test rigs the disk with a function that gets the path of a change
 * and answers an errno value, or 0 to let it through. The rigging is set after a launch and does
 * not outlast it, so a later Launch() shows what really reached the folder. Values go in through
 * SaveFile or DataFolder, and Flush() tells whether they were stored.
 */
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"
#include "engine/storage/save_file.h"
#include "engine/storage/snapshot.h"
#include "support/engine_test.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using engine::DataFolder;
using engine::SaveFile;
using std::filesystem::file_type;

using FailingWrites = EngineTest;

/// Saves the coins, and answers whether all of it reached the disk.
bool SaveCoins(int coins) {
  SaveFile::Save("coins", coins);
  return DataFolder::Flush();
}

TEST_F(FailingWrites, WhatCannotGoAmongTheDamagedIsSetAsideBesideItself) {
  const std::filesystem::path folder = dataFolder.Path();
  struct Case {
    const char* what;
    std::string name;
    file_type type;
    /// The error of every change within "damaged/".
    int error;
  };
  // A folder can be moved to another only with the right to write it; and nothing moves to another disk.
  const Case cases[] = {
      {"a folder that may not be written, where the journal's draft goes", "journal.tmp", file_type::directory, EACCES},
      {"a folder that may not be written, where the backup goes", "backup", file_type::directory, EACCES},
      {"a folder that may not be written, where the coins go", "saves/coins.json", file_type::directory, EACCES},
      {"a damaged file on another disk", "saves/level.json", file_type::regular, EXDEV},
      {"a damaged file, with damaged/ read-only", "saves/level.json", file_type::regular, EACCES},
  };
  for (const auto& [what, name, type, error] : cases) {
    SCOPED_TRACE(what);
    Quit();
    SetFiles(folder, {});
    Launch();
    SaveFile::Save("level", 3);
    ASSERT_TRUE(SaveCoins(5));
    Quit();
    std::filesystem::remove(folder / name);
    // The inner folder keeps the obstacle from being empty, so removing a single entry cannot
    // clear the name.
    if (type == file_type::directory) create_directories(folder / name / "inner");
    if (type == file_type::regular) std::ofstream(folder / name) << "cut";
    Launch();
    // The slash at the end limits the errors to what lies within damaged/. A path such as
    // saves/level.json.damaged.1 still goes through, which leaves one way to set things aside.
    DataFolder::GetDisk().Rig([damaged = (folder / "damaged/").string(), error](const std::string& path) {
      return path.starts_with(damaged) ? error : 0;
    });
    EXPECT_EQ(SaveFile::Load("level", 0), 3);
    EXPECT_TRUE(SaveCoins(6));
    EXPECT_EQ(ReadFiles(folder).at("saves/coins.json"), "{\"value\":6}") << "saved at once";
    EXPECT_EQ(std::filesystem::symlink_status(folder / (name + ".damaged.1")).type(), type);
    // The backup is read before the test hears the log.
    EXPECT_THAT(logLines, Contains(HasSubstr(name)).Times(name != "backup"));
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 6);
    EXPECT_TRUE(SaveCoins(7));
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 7);
    EXPECT_EQ(SaveFile::Load("level", 0), 3);
    logLines.clear();
  }
}

TEST_F(FailingWrites, AFileThatCannotBeWrittenCostsThatFileAloneAndIsToldOnce) {
  const std::filesystem::path folder = dataFolder.Path();
  int told = 0;
  DataFolder::WriteFailed().Add([&](const std::string&) { ++told; });
  // It comes first in every commit.
  DataFolder::GetDisk().Rig([bag = (folder / "saves/bag.json").string()](const std::string& path) {
    // The prefix also matches the draft, saves/bag.json.tmp, and that is the name the error gives.
    return path.starts_with(bag) ? EIO : 0;
  });
  // The flush answers false in each round because the bag is still not stored, yet the coins of
  // that round are already in their file.
  for (int coins = 1; coins <= 3; ++coins) {
    SaveFile::Save("bag", coins);
    EXPECT_FALSE(SaveCoins(coins));
    EXPECT_EQ(ReadFiles(folder).at("saves/coins.json"), fmt::format("{{\"value\":{}}}", coins)) << "saved at once";
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("saves/bag.json.tmp: Input/output error")));
  EXPECT_EQ(told, 1);
  // The journal keeps the value that its file does not have, and the next launch gives it.
  EXPECT_FALSE(ReadFiles(folder).contains("saves/bag.json"));
  // The new launch is free of the rigged error, so the next commit can bring the bag's 3 from the
  // journal to its own file. Only then may the journal become the backup.
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 3);
  EXPECT_EQ(SaveFile::Load("bag", 0), 3);
  EXPECT_TRUE(SaveCoins(4));
  const Files files = ReadFiles(folder);
  EXPECT_EQ(files.at("saves/bag.json"), "{\"value\":3}");
  EXPECT_TRUE(files.contains("backup") && !files.contains("journal")) << "the journal did not become the backup";
}

TEST_F(FailingWrites, ALargeFileKeptApartThatFindsNoRoomIsUsedForTheLaunchAndDropped) {
  const std::filesystem::path folder = dataFolder.Path();
  const auto launchApart = [&] {
    Launch();
    DataFolder::KeepApart("flight/large");
    return *DataFolder::Read("flight/large");
  };
  DataFolder::KeepApart("flight/large");
  DataFolder::Write("flight/large", "old");
  ASSERT_TRUE(SaveCoins(1));

  // Atomic because the rigged function can run on another thread than the test, which reads the
  // count.
  std::atomic<int> tries = 0;
  // The disk fills up while the file's draft is written, after that of its copy.
  DataFolder::GetDisk().Rig([&, draft = (folder / "flight/large.tmp").string()](const std::string& path) {
    // Only changes to the draft are counted, since the path is compared first. The second one
    // fails, the third is the draft's removal, and a later commit that tried the file again would
    // make it four.
    return path == draft && ++tries == 2 ? ENOSPC : 0;
  });
  DataFolder::Write("flight/large", "new");
  // The large file does not hold up the rest: it is given up for this launch, so the flush
  // succeeds and Read() goes on giving the new contents from memory.
  EXPECT_TRUE(SaveCoins(2));
  EXPECT_TRUE(SaveCoins(3));
  EXPECT_EQ(tries, 3) << "its draft was not removed, or it was tried again";
  EXPECT_EQ(*DataFolder::Read("flight/large"), "new");
  EXPECT_THAT(logLines, Contains(HasSubstr("flight/large cannot be kept")).Times(1));
  const Files files = ReadFiles(folder);
  EXPECT_THAT(files,
              IsSupersetOf(Files{
                  {"saves/coins.json", "{\"value\":3}"}, {"flight/large", "old"}, {"copies/flight/large", "old"}}));
  EXPECT_THAT(files, Not(Contains(Key(EndsWith(".tmp"))))) << "a draft takes the room";

  EXPECT_EQ(launchApart(), "old");
  EXPECT_EQ(SaveFile::Load("coins", 0), 3);
}

TEST_F(FailingWrites, AJournalThatNamesAFolderItselfIsDamaged) {
  const std::filesystem::path folder = dataFolder.Path();
  for (const std::string name : {".", "saves/.", "saves/./coins.json"}) {
    SCOPED_TRACE(name);
    Launch();
    ASSERT_TRUE(SaveCoins(5));
    Quit();
    engine::Snapshot journal;
    // The second entry is sound by itself. That the level does not exist after the launch shows
    // that one bad name discards the whole journal, not just its own entry.
    journal.files = {{name, "{\"value\":9}"}, {"saves/level.json", "{\"value\":9}"}};
    std::ofstream(folder / "journal") << journal.ToText();
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 5);
    EXPECT_FALSE(SaveFile::KeyExists("level"));
    EXPECT_TRUE(SaveCoins(6));
    Launch();
    EXPECT_EQ(SaveFile::Load("coins", 0), 6);
    Quit();
    // Only the start of the name is compared, because the folder is not emptied between rounds and
    // the number at the end differs.
    EXPECT_THAT(ReadFiles(folder), Contains(Pair(StartsWith("damaged/journal."), journal.ToText())));
  }
}

}  // namespace
}  // namespace testing
