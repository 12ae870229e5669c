#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"
#include "engine/storage/save_file.h"
#include "support/engine_test.h"
#include "support/folder_files.h"
#include "support/reading_as_nobody.h"

namespace testing {
namespace {

using engine::DataFolder;
using engine::SaveFile;
using std::filesystem::perms;

/// A folder with a large file kept apart, and its last good copy, beside other progress.
class Reading : public EngineTest {
 protected:
  static constexpr char kLarge[] = "flight/large";

  void SetUp() override {
    LaunchApart();
    DataFolder::Write(kLarge, "sound");
    SaveFile::Save("coins", 5);
    Quit();
    saved = ReadFiles(dataFolder.Path());
  }

  void LaunchApart() {
    Launch();
    DataFolder::KeepApart(kLarge);
  }

  /// The saved files, where one who owns nothing here may read them.
  void SetSavedFiles(const Files& files) {
    SetFiles(dataFolder.Path(), files);
    permissions(dataFolder.Path(), perms::all);
  }

  Files saved;
};

TEST_F(Reading, WhatCannotBeReadIsNamedAndStopsTheGameBeforeItChangesAnything) {
  const std::filesystem::path folder = dataFolder.Path();
  const auto isSound = [](const std::string& text) { return text != "cut"; };
  struct Case {
    const char* unreadable;
    const char* large;
    /// Nothing when the game plays on.
    const char* told;
  };
  // The copy is wanted when the file is cut or missing, and a copy that may be there is not written anew.
  const Case cases[] = {
      {"copies/flight/large", "cut", "The file {}/copies/flight/large"},
      {"copies/flight/large", nullptr, "The file {}/copies/flight/large"},
      {"copies/flight/large", "sound", nullptr},
      {"copies/flight", "cut", "The folder {}/copies/flight"},
      {"copies/flight", nullptr, "The folder {}/copies/flight"},
      {"copies/flight", "sound", "The folder {}/copies/flight"},
      // Whether the file within is there at all cannot be told.
      {"saves", "sound", "The folder {}/saves"},
  };
  for (const auto& [unreadable, large, told] : cases) {
    SCOPED_TRACE(fmt::format("{} is unreadable and {} holds {}", unreadable, kLarge, large ? large : "nothing"));
    Files files = saved;
    files.erase(kLarge);
    if (large) files[kLarge] = large;
    SetSavedFiles(files);
    permissions(folder / unreadable, perms::none);
    const Files before = ReadFiles(folder);
    const auto readAll = [&] {
      LaunchApart();
      const std::string* contents = DataFolder::Read(kLarge, isSound);
      EXPECT_EQ(SaveFile::Load("coins", 0), 5);
      return contents ? *contents : "";
    };
    {
      const ReadingAsNobody nobody;
      if (told) {
        const auto isTold =
            HasSubstr(fmt::format(fmt::runtime(told), folder.string()) + " cannot be read: Permission denied");
        EXPECT_THAT(readAll, ThrowsMessage<engine::UnreadableFile>(isTold));
        EXPECT_THAT(TakeErrors(), ElementsAre(isTold));
        EXPECT_FALSE(DataFolder::Flush());
      } else {
        EXPECT_EQ(readAll(), "sound");
      }
      Quit();
    }
    EXPECT_EQ(ReadFiles(folder), before) << "something was set aside or written";
    permissions(folder / unreadable, perms::all);
  }
}

/// The most that this process has held in memory, in bytes.
long PeakMemory() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss * 1024;
}

TEST_F(Reading, ANameThatLeadsToAnEndlessFileCostsLittleAndIsSetAsideForItsCopy) {
  const std::filesystem::path folder = dataFolder.Path();
  std::filesystem::remove(folder / "saves/coins.json");
  std::filesystem::create_symlink("/proc/self/pagemap", folder / "saves/coins.json");
  const long before = PeakMemory();
  Launch();
  EXPECT_EQ(SaveFile::Load("coins", 0), 5);
  EXPECT_LT(PeakMemory() - before, 100 << 20);
  Quit();
  EXPECT_TRUE(is_symlink(std::filesystem::symlink_status(folder / "damaged/saves/coins.json.1")));

  // The largest file that the game reads back is read: a backup that holds, as one of an earlier version did, the
  // largest configuration that a reply brings, beside a few MiB of other progress.
  Launch();
  DataFolder::Write("flight/earlier", std::string(16 << 20, 'x'));
  DataFolder::Write("saveData", std::string(4 << 20, 'y'));
  Quit();
  std::filesystem::remove(folder / "flight/earlier");
  Launch();
  const std::string* earlier = DataFolder::Read("flight/earlier");
  ASSERT_NE(earlier, nullptr) << "the backup was set aside";
  EXPECT_EQ(earlier->size(), 16u << 20);
}

}  // namespace
}  // namespace testing
