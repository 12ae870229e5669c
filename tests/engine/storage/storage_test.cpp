/*
 * Runs the storage through restarts, failing and hanging disks, damaged files and obstacles in its
 * folder, and checks both the values read back and the files left behind. Most tests follow one
 * path: save, quit, change the folder by hand, launch, load, and look at the folder again. The
 * folder is changed while no game runs on it, and a second launch often follows to show that a
 * recovery lasted. Damage is set aside under damaged/ with a number and the last good copy is
 * used, whereas a file that may not be read stops the game with everything left as it was.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"
#include "engine/storage/file_descriptor.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"
#include "support/folder_files.h"
#include "support/reading_as_nobody.h"

namespace testing {
namespace {

using engine::DataFolder;
using engine::Preferences;
using engine::SaveFile;

using Storage = EngineTest;

// A value with a text, an enum, a list of pairs and a date, so that one saved list covers them
// together. Describe() gives each member its stored name, and the comparison lets a test check a
// loaded value as a whole.
struct Item {
  enum class Kind { Sword, Ring };

  void Describe(engine::Fields& fields) {
    fields("name", name);
    fields("kind", kind);
    fields("places", places);
    fields("found", found);
  }
  bool operator==(const Item&) const = default;

  std::string name;
  Kind kind = Kind::Sword;
  std::vector<engine::Vec2> places;
  engine::DateTime found;
};

TEST_F(Storage, ValuesOfEveryKindSurviveARestart) {
  // The name mixes an accent, a quote, a line break and a character beyond 16 bits, which all need
  // care in JSON. The second item is left at its defaults, with an empty text and an empty list.
  const std::vector<Item> bag{
      {"Épée \"\n🗡", Item::Kind::Ring, {{1.5f, -2}}, engine::DateTime::FromDate(2026, 1, 2)}, {}};
  // A key may look like a path that leads out of the folder, although DataFolder::Write() refuses
  // such a name.
  SaveFile::Save("../bag", bag);
  // This is 2^53 + 1, the first whole number that a double cannot hold. Passing through one would
  // turn the last digit from 3 into 2.
  SaveFile::Save("large", std::int64_t{9'007'199'254'740'993});
  SaveFile::Save("coins", 0.1f);
  // The refused value must not replace the one before it: the coins are still 0.1 after the
  // restarts.
  SaveFile::Save("coins", std::numeric_limits<float>::infinity());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not finite")));
  SaveFile::Save("gone", true);
  Preferences::SetInt("count", -3);
  Preferences::SetString("text", "7");
  // The value to delete is on the disk by now, so the deletion itself has to survive the next
  // launch.
  Launch();
  SaveFile::Delete("gone");
  Launch();

  EXPECT_EQ(SaveFile::Load<std::vector<Item>>("../bag"), bag);
  EXPECT_EQ(SaveFile::Load<std::int64_t>("large"), 9'007'199'254'740'993);
  EXPECT_EQ(SaveFile::Load("coins", 0.0f), 0.1f);
  EXPECT_FALSE(SaveFile::KeyExists("gone"));
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetString("text"), "7");
  // A text is not converted, even if it looks like a number, so the default is given.
  EXPECT_EQ(Preferences::GetInt("text", 1), 1);
}

// Cuts a commit short after 0 changes, then after 1, then 2, and so on until one gets through, and
// looks at what the next launch finds each time. The commit changes one value, deletes one, and
// adds two, of which one is a preference, so a mixture of old and new would show.
TEST_F(Storage, ACommitThatDiesAtAnyStepLeavesAllOldValuesOrAllNew) {
  SaveFile::Save("coins", 100);
  SaveFile::Save("offer", true);
  Quit();
  const Files before = ReadFiles(dataFolder.Path());
  const auto stored = [] {
    return fmt::format("{} {} {} {}", SaveFile::Load("coins", -1), SaveFile::KeyExists("offer"),
                       SaveFile::Load<std::string>("item", "none"), Preferences::GetInt("bought"));
  };

  std::vector<std::string> outcomes;
  for (bool isWritten = false; !isWritten;) {
    SetFiles(dataFolder.Path(), before);
    Launch();
    DataFolder::GetDisk().Rig(
        [left = int(outcomes.size())](const std::string&) mutable { return left-- > 0 ? 0 : EIO; });
    SaveFile::Save("coins", 40);
    SaveFile::Delete("offer");
    SaveFile::Save("item", "sword");
    Preferences::SetInt("bought", 1);
    isWritten = DataFolder::Flush();
    EXPECT_EQ(TakeErrors().size(), isWritten ? 0 : 1);
    Launch();
    outcomes.push_back(stored());
    // The first launch may have repaired the folder, and a second one must find the same values in
    // what it left.
    Launch();
    EXPECT_EQ(stored(), outcomes.back()) << "the recovery did not last";
    Quit();
  }
  // Guards the test itself: with few rounds the rigging would not be reaching the single steps of
  // a commit.
  EXPECT_GT(outcomes.size(), 20u);
  // Only neighbours that are equal are merged, so two remaining outcomes mean a single switch from
  // old to new. A return to the old values at a later step would leave three.
  outcomes.erase(std::unique(outcomes.begin(), outcomes.end()), outcomes.end());
  EXPECT_THAT(outcomes, ElementsAre("100 true none 0", "40 false sword 1"));
}

TEST_F(Storage, AFailedWriteIsToldOnceAndTriedAgain) {
  int told = 0;
  DataFolder::WriteFailed().Add([&](const std::string&) { ++told; });
  for (const int coins : {1, 2}) {
    DataFolder::GetDisk().Rig([](const std::string&) { return ENOSPC; });
    SaveFile::Save("coins", coins);
    EXPECT_FALSE(DataFolder::Flush());
    // Nothing was saved in between, so this flush fails on the same value again, and that adds no
    // second error to the log.
    EXPECT_FALSE(DataFolder::Flush());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
    // An empty function lifts the rigging, and the value still waiting is written without being
    // saved again.
    DataFolder::GetDisk().Rig({});
    EXPECT_TRUE(DataFolder::Flush());
  }
  // Both rounds logged an error, but the handler was called for the first alone.
  EXPECT_EQ(told, 1);
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 2);
}

TEST_F(Storage, FramesGoOnWhileTheDiskHangs) {
  std::promise<void> reached;
  std::promise<void> release;
  DataFolder::GetDisk().Rig([&, isFirst = true](const std::string&) mutable {
    // Only the first change waits. The exchange also keeps the promise from being set twice, which
    // would throw.
    if (std::exchange(isFirst, false)) reached.set_value(), release.get_future().wait();
    return 0;
  });
  for (int coins = 1; coins <= 10; ++coins) {
    SaveFile::Save("coins", coins);
    RunFrames(1);
    // Makes sure that a write is really hanging before the other nine frames run. If writing were
    // done within the frame, RunFrames() would never return.
    if (coins == 1) reached.get_future().wait();
  }
  // Has to come before the restart, since the last values cannot be stored while the first change
  // still waits.
  release.set_value();
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 10);
}

TEST_F(Storage, ADamagedFileIsKeptEvenWhenItIsOverwrittenUnreadOrHasNoCopy) {
  Quit();
  // The first file is cut short, and the second is sound JSON with a text where a number is asked
  // for. There is no backup to restore either from. As damaged/ already holds a number 1 for the
  // coins, theirs must become number 2.
  SetFiles(dataFolder.Path(), {{"saves/coins.json", "{\"value\":12"},
                               {"saves/level.json", "{\"value\":\"ten\"}"},
                               {"damaged/saves/coins.json.1", "older"}});
  Launch();
  // The coins are saved without having been loaded, so the damage has to be noticed on the way to
  // overwriting them.
  SaveFile::Save("coins", 5);
  EXPECT_EQ(SaveFile::Load("level", 1), 1);
  EXPECT_FALSE(SaveFile::KeyExists("level"));
  Quit();
  EXPECT_THAT(ReadFiles(dataFolder.Path()), IsSupersetOf(Files{{"saves/coins.json", "{\"value\":5}"},
                                                               {"damaged/saves/coins.json.1", "older"},
                                                               {"damaged/saves/coins.json.2", "{\"value\":12"},
                                                               {"damaged/saves/level.json.1", "{\"value\":\"ten\"}"}}));
}

TEST_F(Storage, WhatIsNoRegularFileOrFarTooLargeIsSetAsideUnreadForItsLastGoodCopy) {
  SaveFile::Save("coins", 5);
  SaveFile::Save("level", 3);
  Preferences::SetInt("count", 2);
  Quit();
  const std::filesystem::path folder = dataFolder.Path();
  const auto replace = [&](const std::string& name, const std::function<void(const std::string&)>& make) {
    std::filesystem::remove(folder / name);
    make(folder / name);
  };
  // Opening a pipe to read normally waits for a writer, and there is none here, so a careless read
  // would hang the test.
  const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  replace("saves/coins.json", pipe);
  replace("saves/level.json", [](const std::string& path) {
    std::ofstream{path};
    // Growing the file this way writes no contents, so one byte over the limit costs next to no
    // disk space.
    std::filesystem::resize_file(path, engine::Disk::kMaxFileBytes + 1);
  });
  replace("preferences.json", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); });
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 5);
  EXPECT_EQ(SaveFile::Load("level", 0), 3);
  EXPECT_EQ(Preferences::GetInt("count"), 2);
  Quit();
  EXPECT_TRUE(is_fifo(std::filesystem::status(folder / "damaged/saves/coins.json.1")));
  EXPECT_EQ(file_size(folder / "damaged/saves/level.json.1"), engine::Disk::kMaxFileBytes + 1);
  // The status of the link itself is asked for, as following it would lead to the device.
  EXPECT_TRUE(is_symlink(std::filesystem::symlink_status(folder / "damaged/preferences.json.1")));

  // Without a backup the files themselves still count.
  replace("backup", pipe);
  // It does not matter if there is no journal at this point, because removing a missing name is no
  // error.
  replace("journal", pipe);
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 5);
  Quit();
  EXPECT_TRUE(is_fifo(std::filesystem::status(folder / "damaged/backup.1")));
  EXPECT_TRUE(is_fifo(std::filesystem::status(folder / "damaged/journal.1")));
}

TEST_F(Storage, WhatStandsWhereAFolderBelongsIsSetAsideAndStoringGoesOn) {
  using std::filesystem::file_type;
  const std::filesystem::path folder = dataFolder.Path();
  struct Kind {
    const char* name;
    file_type type;
    std::function<void(const std::string&)> make;
  };
  const Kind kinds[] = {
      {"file", file_type::regular, [](const std::string& path) { std::ofstream{path} << "mine"; }},
      {"pipe", file_type::fifo, [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"link to a device", file_type::symlink,
       [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
      {"dangling link", file_type::symlink,
       [](const std::string& path) { std::filesystem::create_symlink(path + ".gone", path); }},
  };
  // The last place is the very folder that obstacles are moved to, so it needs another way out:
  // what stands there becomes damaged.1 beside it.
  for (const std::string place : {"saves", "flight", "logs", "damaged"}) {
    for (const auto& [kind, type, make] : kinds) {
      SCOPED_TRACE(fmt::format("a {} in place of {}/", kind, place));
      Quit();
      SetFiles(folder, {});
      Launch();
      SaveFile::Save("coins", 5);
      DataFolder::Write("flight/copy", "old");
      Quit();
      std::filesystem::remove_all(folder / place);
      make(folder / place);
      // A damaged file gives the game a reason to use damaged/ in each round, also when that is
      // the name in the way.
      std::ofstream(folder / "notes") << "damaged";
      Launch();
      EXPECT_EQ(SaveFile::Load("coins", 0), 5);
      // The check refuses whatever it is given and there is no good copy of the notes, so nothing
      // is read and the file is set aside.
      EXPECT_EQ(DataFolder::Read("notes", [](const std::string&) { return false; }), nullptr);
      SaveFile::Save("coins", 6);
      DataFolder::Write("flight/copy", "new");
      DataFolder::WriteOutput("logs/log", "line");
      EXPECT_TRUE(DataFolder::Flush());
      EXPECT_THAT(logLines, Contains(HasSubstr(fmt::format("{} stands where a folder belongs", place))).Times(1));
      Launch();
      EXPECT_EQ(SaveFile::Load("coins", 0), 6);
      EXPECT_EQ(*DataFolder::Read("flight/copy"), "new");
      Quit();
      EXPECT_THAT(ReadFiles(folder), IsSupersetOf(Files{{"logs/log", "line"}, {"damaged/notes.1", "damaged"}}));
      const std::string kept = place == "damaged" ? "damaged.1" : "damaged/" + place + ".1";
      EXPECT_EQ(std::filesystem::symlink_status(folder / kept).type(), type) << "what was in the way is kept as it was";
      logLines.clear();
    }
  }
}

// Puts something in the way of a draft or a copy, saves new values over it, and checks three
// things: the new values are stored, the files in another folder are untouched, and the obstacle
// is kept under damaged/ unless it was a plain file.
TEST_F(Storage, WhatStandsAtANameThatIsWrittenIsNeverWrittenThroughNorInTheWay) {
  using std::filesystem::file_type;
  using std::filesystem::path;
  const path folder = dataFolder.Path();
  const TemporaryFolder elsewhere;
  const path theirs = path(elsewhere.Path()) / "theirs";
  const path unmade = path(elsewhere.Path()) / "unmade";
  struct Kind {
    const char* name;
    file_type type;
    std::function<void(const path&)> make;
  };
  const Kind kinds[] = {
      {"folder", file_type::directory, [](const path& at) { create_directories(at / "inner"); }},
      {"pipe", file_type::fifo, [](const path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"link to a file elsewhere", file_type::symlink, [&](const path& at) { create_symlink(theirs, at); }},
      {"dangling link", file_type::symlink, [&](const path& at) { create_symlink(unmade, at); }},
      // Left by a write that was cut short, or another name of a file elsewhere: removed, not set aside.
      {"second name of a file elsewhere", file_type::regular, [&](const path& at) { create_hard_link(theirs, at); }},
  };
  const auto visit = [&](const std::string& coins, const std::string& large) {
    Launch();
    DataFolder::KeepApart("flight/large");
    SaveFile::Save("coins", coins);
    DataFolder::Write("flight/large", large);
  };
  for (const std::string place :
       {"journal.tmp", "saves/coins.json.tmp", "copies/flight/large.tmp", "copies/flight/large"}) {
    for (const auto& [kind, type, make] : kinds) {
      // At the final name only a folder is tried: renaming a draft onto a pipe, a link or a file
      // replaces it, but a folder cannot be replaced by a file.
      if (type != file_type::directory && !place.ends_with(".tmp")) continue;
      SCOPED_TRACE(fmt::format("a {} at {}", kind, place));
      Quit();
      SetFiles(folder, {});
      visit("old", "old");
      Quit();
      std::ofstream(theirs) << "theirs";
      std::filesystem::remove(folder / place);
      make(folder / place);
      visit("new", "new");
      ASSERT_TRUE(DataFolder::Flush());
      const bool isSetAside = type != file_type::regular;
      EXPECT_THAT(logLines, Contains(HasSubstr(place + ", where a file is written")).Times(isSetAside ? 1 : 0));
      Launch();
      DataFolder::KeepApart("flight/large");
      EXPECT_EQ(SaveFile::Load<std::string>("coins"), "new");
      EXPECT_EQ(*DataFolder::Read("flight/large"), "new");
      Quit();
      // The whole folder is compared, so this fails if the linked file was changed and also if a
      // write through the dangling link created its target.
      EXPECT_EQ(ReadFiles(elsewhere.Path()), (Files{{"theirs", "theirs"}}));
      const Files files = ReadFiles(folder);
      EXPECT_EQ(files.at("copies/flight/large"), "new");
      EXPECT_TRUE(place == "copies/flight/large" || !files.contains(place));
      const path kept = folder / "damaged" / (place + ".1");
      // A second name of a file has the type of a regular file, so it is expected to be gone and
      // not among the damaged.
      EXPECT_EQ(std::filesystem::symlink_status(kept).type(), isSetAside ? type : file_type::not_found);
      logLines.clear();
    }
  }
}

TEST_F(Storage, AFileThatCannotBeReadIsNoDamageButStopsTheGameBeforeItChangesAnything) {
  using std::filesystem::perms;
  const std::filesystem::path folder = dataFolder.Path();
  for (const std::string unreadable : {"saves/coins.json", "backup"}) {
    SCOPED_TRACE(unreadable);
    Launch();
    SaveFile::Save("coins", 5);
    SaveFile::Save("level", 3);
    Quit();
    permissions(folder, perms::all);
    // Everything is opened up first, so that the one name closed below is the only thing that
    // cannot be read.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) permissions(entry, perms::all);
    permissions(folder / unreadable, perms::none);
    const Files before = ReadFiles(folder);
    const auto isTold = HasSubstr(fmt::format("{} cannot be read: Permission denied", (folder / unreadable).string()));
    {
      // Rights do not hold back a superuser, so the reading is done as someone who owns nothing
      // here. The scope ends before the folder is compared, which needs the rights back.
      const ReadingAsNobody nobody;
      // The backup is needed by the launch itself, which therefore throws. A save file is read on
      // demand, so there the launch succeeds and the first Load() of the coins throws.
      if (unreadable == "backup") {
        EXPECT_THAT([this] { Launch(); }, ThrowsMessage<engine::UnreadableFile>(isTold));
      } else {
        Launch();
        EXPECT_EQ(SaveFile::Load("level", 0), 3);
        EXPECT_THAT([] { SaveFile::Load("coins", 0); }, ThrowsMessage<engine::UnreadableFile>(isTold));
        EXPECT_THAT(TakeErrors(), ElementsAre(isTold));
        // This new value must not reach the disk: after the failed read the next frame throws the
        // same error, and a flush is refused.
        SaveFile::Save("level", 4);
        EXPECT_THAT([this] { RunFrames(1); }, ThrowsMessage<engine::UnreadableFile>(isTold));
        EXPECT_FALSE(DataFolder::Flush());
        Quit();
      }
    }
    EXPECT_EQ(ReadFiles(folder), before) << "something was set aside or written";
    // The next round starts from the same folder and has to read and write this file again.
    permissions(folder / unreadable, perms::owner_read | perms::owner_write);
  }
}

// A link to a real folder is followed and not set aside, unlike one that leads to a device or to
// nothing. The coins therefore end up in the other folder.
TEST_F(Storage, AFolderMayBeALinkToOne) {
  const TemporaryFolder elsewhere;
  Quit();
  std::filesystem::create_symlink(elsewhere.Path(), std::filesystem::path(dataFolder.Path()) / "saves");
  Launch();
  SaveFile::Save("coins", 5);
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 5);
  Quit();
  EXPECT_EQ(ReadFiles(elsewhere.Path()), (Files{{"coins.json", "{\"value\":5}"}}));
}

TEST_F(Storage, ALargeFileKeptApartIsWrittenOnlyWhenItChangesAndKeepsItsOwnCopy) {
  const std::filesystem::path folder = dataFolder.Path();
  const std::string large(1 << 20, 'x');
  const auto isSound = [](const std::string& text) { return text != "cut"; };
  // A file that is replaced by its draft gets another inode, so an unchanged number shows that it
  // was not written again.
  const auto inodeOf = [&](const std::string& name) {
    struct stat status {};
    EXPECT_EQ(stat((folder / name).c_str(), &status), 0) << name;
    return status.st_ino;
  };
  const auto launchApart = [&] {
    Launch();
    DataFolder::KeepApart("flight/large");
    return DataFolder::Read("flight/large", isSound);
  };
  // Until it is kept apart it is progress like any other, in the backup, as earlier versions left it.
  DataFolder::Write("flight/large", large);
  SaveFile::Save("coins", 1);
  ASSERT_EQ(*launchApart(), large);
  DataFolder::Write("flight/large", large);
  ASSERT_TRUE(DataFolder::Flush());
  const auto written = inodeOf("flight/large");
  for (int coins = 2; coins <= 4; ++coins) {
    SaveFile::Save("coins", coins);
    ASSERT_TRUE(DataFolder::Flush());
  }
  EXPECT_EQ(inodeOf("flight/large"), written) << "written again with other progress";
  // The large file holds 1 MiB, so a backup this small cannot contain it any more.
  EXPECT_LT(file_size(folder / "backup"), 1000u);

  // The cut file comes first and is the one found in damaged/ at the end. The missing one leaves
  // nothing to set aside, and both times the contents come from the file's own copy.
  for (const bool isMissing : {false, true}) {
    Quit();
    if (isMissing) std::filesystem::remove(folder / "flight/large");
    if (!isMissing) std::ofstream(folder / "flight/large") << "cut";
    EXPECT_EQ(*launchApart(), large) << isMissing;
  }
  DataFolder::Write("flight/large", "changed");
  EXPECT_EQ(*launchApart(), "changed");
  EXPECT_EQ(SaveFile::Load("coins", 0), 4);
  Quit();
  EXPECT_THAT(ReadFiles(folder),
              IsSupersetOf(Files{
                  {"flight/large", "changed"}, {"copies/flight/large", "changed"}, {"damaged/flight/large.1", "cut"}}));
}

TEST_F(Storage, EmptyingTheFolderLeavesNothingToRestore) {
  SaveFile::Save("coins", 5);
  Preferences::SetInt("count", 5);
  Launch();
  EXPECT_TRUE(SaveFile::KeyExists("coins"));
  DataFolder::RemoveAll();
  EXPECT_FALSE(SaveFile::KeyExists("coins"));
  // A launch restores missing files from the backup, so this one shows that the backup was emptied
  // as well.
  Launch();
  EXPECT_FALSE(SaveFile::KeyExists("coins") || Preferences::HasKey("count"));
}

TEST_F(Storage, TheFolderServesOneGameAndNothingIsWrittenOutsideIt) {
  EXPECT_THROW(DataFolder::Write("../escaped", ""), std::invalid_argument);
  EXPECT_THROW(DataFolder::Write("/tmp/escaped", ""), std::invalid_argument);

  // Such a lock belongs to the opened descriptor and not to the process, so the test can compete
  // with the game for the folder. LOCK_NB makes a taken lock an error instead of a wait.
  const engine::FileDescriptor other(open(dataFolder.Path().c_str(), O_RDONLY));
  EXPECT_NE(flock(other.Number(), LOCK_EX | LOCK_NB), 0);
  Quit();
  // Quitting has freed the lock. Now the test holds it, in the role of another running game.
  ASSERT_EQ(flock(other.Number(), LOCK_EX | LOCK_NB), 0);
  EXPECT_THAT([this] { Launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

}  // namespace
}  // namespace testing
