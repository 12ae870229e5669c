/*
 * Checks that stored progress outlives broken files and failing disks. SetUp plays one short game,
 * quits it and keeps the resulting folder in memory as a map from file name to contents. The tests
 * write that map back, whole or altered, launch the game on it and look at the folder, the log and
 * the values the game reads. Since the folder is rewritten before each case, no case inherits the
 * harm done by the one before.
 */
#include <cerrno>

#include "core/currency/game_currency_manager.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/disk.h"
#include "engine/storage/preferences.h"
#include "engine/time/clock.h"
#include "framework/global_context.h"
#include "framework/save/save_data_helper.h"
#include "game/game_test.h"
#include "playtest/driver.h"
#include "services/logs/br_logs_helper.h"
#include "support/folder_files.h"

namespace testing {
namespace {

using Scripts::GameCurrencyManager;

/// The whole game, on the folder of a player who has stored something of every kind.
class DamagedStorage : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    RunFrames(5);
    GameCurrencyManager::SetCurrencyAmount(1234);
    Brimsel::SaveDataHelper::Instance().SetBool("HasGetShopRewardVideoChest", true);
    Brimsel::BrLogsHelper::Instance().LogEventAsync("Quit", "Menu");
    Brimsel::GlobalContext::Flight().OnFlightDownloaded(true, engine::Assets::Load<engine::TextAsset>("flight").Text(),
                                                        "");
    // The parse runs over later frames, so it must end before Quit if flight/flight.txt is to be
    // among the files the first test requires.
    RunUntilAnswered([] { return Brimsel::GlobalContext::Flight().IsParsingDownload(); });
    Quit();
    saved = ReadFiles(dataFolder.Path());
    std::erase_if(saved, [](const auto& file) { return file.first.starts_with("logs/"); });
  }

  engine::Setup MakeSetup() override {
    engine::Setup setup = GameTest::MakeSetup();
    // A fixed date keeps dated contents equal from visit to visit, which are compared byte for
    // byte.
    setup.clock = engine::DateTime::FromDate(2026, 3, 2);
    return setup;
  }
  void BeforeStart() override {
    // The error is captured by value, so setting diskError back to 0 does not lift a rig already
    // in place; that takes Rig({}) as well.
    if (diskError) engine::DataFolder::GetDisk().Rig([error = diskError](const std::string&) { return error; });
  }

  /// The folder after a short visit that begins with these files.
  Files Visit(const Files& files) {
    SetFiles(dataFolder.Path(), files);
    Launch();
    RunFrames(3);
    // SetUp stored this flag, so it must be readable even when the file that holds it is the
    // damaged one.
    EXPECT_TRUE(Brimsel::SaveDataHelper::Instance().GetBool("HasGetShopRewardVideoChest", false));
    Quit();
    return ReadFiles(dataFolder.Path());
  }

  Files saved;
  int diskError = 0;
};

TEST_F(DamagedStorage, NoDamageToAnyOneFileCostsAnyProgressLongRun) {
  // Results are compared with a visit to sound files, not with the saved files, because a visit
  // may itself change the folder.
  const Files expected = Visit(saved);
  ASSERT_THAT(saved,
              IsSupersetOf({Key("backup"), Key("preferences.json"), Key("saveData"), Key("flight/flight.txt"),
                            Key("copies/flight/flight.txt"), Key("brSessionLogsv2.sav"), Key("saves/TMP_CA.json")}));

  for (const auto& [name, contents] : saved) {
    // Well-formed JSON of the wrong shape: a file holding a list gets the number 7, and others get
    // a list inside a list.
    const std::string wrongType = contents.starts_with("{\"value\":[") ? "{\"value\":7}" : "{\"value\":[[]]}";
    // The length 11 is needed because the text has a zero byte at its second place, where a plain
    // C string would end.
    for (const std::string& damaged : {std::string(), contents.substr(0, contents.size() / 2),
                                       std::string("\xff\0\x7f garbage", 11), name == "saveData" ? "[]" : wrongType}) {
      SCOPED_TRACE(name + " holding " + PrintToString(damaged.substr(0, 30)));
      Files files = saved;
      files[name] = damaged;
      const Files after = Visit(files);

      // A file that this visit neither read nor wrote is still where it was, for the visit that needs it.
      const bool isUntouched = after.contains(name) && after.at(name) == damaged;
      if (!isUntouched) {
        EXPECT_THAT(after, Contains(Pair("damaged/" + name + ".1", damaged)));
        // The backup is read before the test hears the log.
        EXPECT_THAT(logLines, Contains(HasSubstr(name + " cannot be read")).Times(name != "backup"));
      }
      for (const auto& [other, sound] : expected) {
        if (other == "backup" || other.starts_with("logs/") || (other == name && isUntouched)) continue;
        EXPECT_THAT(after, Contains(Pair(other, sound)));
      }
      EXPECT_THAT(TakeErrors(), IsEmpty()) << "what is mended is only a warning";
      // The log must be empty for the next case, as the count of "cannot be read" lines is exact.
      logLines.clear();
    }
  }
}

TEST_F(DamagedStorage, ADamagedFileWithoutAGoodCopyIsAnError) {
  for (const std::string name : {"saveData", "brError.sav", "brSessionLogsv2.sav"}) {
    Files files = saved;
    files.erase("backup");
    // This also creates the file if SetUp left none of that name.
    files[name] = std::string("\xff\0\x7f garbage", 11);
    SetFiles(dataFolder.Path(), files);
    Launch();
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr("has no good copy left"))));
    Quit();
  }
}

TEST_F(DamagedStorage, AFullOrReadOnlyDiskIsToldOnceAndLosesNothing) {
  for (const int error : {ENOSPC, EROFS}) {
    playtest::Driver driver;
    SetFiles(dataFolder.Path(), saved);
    diskError = error;
    Launch();
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 1234);
    // Two failed flushes must still give one alert and one pair of errors.
    for (const float coins : {2000.0f, 3000.0f}) {
      GameCurrencyManager::SetCurrencyAmount(coins);
      EXPECT_FALSE(engine::DataFolder::Flush());
      driver.Wait(0.5f);
    }
    EXPECT_EQ(driver.TextOf("Alert/Message"), "Cannot save data, please check your storage.");
    driver.Tap("Alert/Accept");
    EXPECT_FALSE(driver.IsShown("Alert"));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Cannot write"), StartsWith("File> SaveFile error ")));
    EXPECT_EQ(ReadFiles(dataFolder.Path()), saved);

    // The folder still holds 1234, and 3000 lives only in the running game. The rig has to go
    // before the relaunch so that the pending value can reach the disk.
    engine::DataFolder::GetDisk().Rig({});
    diskError = 0;
    Launch();
    EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 3000);
    Quit();
  }
}

}  // namespace
}  // namespace testing
