/*
 * Shares screenshots and recordings and looks at what reaches the device's sharing sink and the
 * data folder. Captures take frames to finish, so the tests run frames between a request and its
 * check. The last test answers the alerts that ask for consent to record.
 */
#include <filesystem>
#include <fstream>

#include "device/sink.h"
#include "engine/assets/split.h"
#include "engine/storage/data_folder.h"
#include "game/services/service_test.h"
#include "services/recording/screen_recording_bridge.h"
#include "services/sharing/share_bridge.h"
#include "services/sharing/share_events.h"

namespace testing {
namespace {

using Brimsel::ScreenRecordingBridge;
using Brimsel::ShareBridge;

using Sharing = ServiceTest;

TEST_F(Sharing, ALaterScreenshotTakesThePlaceOfOneUnderWay) {
  int completed = 0;
  Brimsel::EventCenter::RegisterEvent<Brimsel::ShareScreenEvent>(
      [&](const auto& event) { completed += event.completed; });
  ShareBridge::Instance().ShowShareScreen("first");
  RunFrames(2);
  // Two frames on, the first capture is still under way; only the second reaches the sink, and one
  // completion is posted for both.
  ShareBridge::Instance().ShowShareScreen("second");
  RunFrames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(device::Sink("sharing").Lines(), ElementsAre(EndsWith("shareImage.png: second")));
  EXPECT_GT(Brimsel::ShareHelper::GetScreenshot("pictures/shareImage.png").value().texture.width, 0);
  EXPECT_FALSE(Brimsel::ShareVideoEvent(R"({"Method":"x","Completed":"maybe"})").completed);
}

TEST_F(Sharing, ARecordingPausesResumesAndIsSharedAndSaved) {
  ScreenRecordingBridge& recorder = ScreenRecordingBridge::Instance();
  // There is no recording yet, so this leaves no line in the sink.
  ShareBridge::Instance().ShowShareVideo("too early");
  recorder.StartRecording();
  RunSeconds(0.2f);
  recorder.TryToPauseRecording();
  RunSeconds(3);
  recorder.TryToResumeRecording();
  EXPECT_TRUE(recorder.IsRecording());
  RunSeconds(0.2f);
  recorder.StopRecording();
  RunFrames(1);
  ShareBridge::Instance().ShowShareVideo("look");
  EXPECT_THAT(device::Sink("sharing").Lines(), ElementsAre(EndsWith(": look")));

  recorder.SaveRecording("../best");
  RunFrames(1);
  EXPECT_TRUE(recorder.IsRecordedFileAvailable() && recorder.RecordedVideoFilePath().empty());
  // The slash in the name is written as `%2F`, which keeps the file inside the folder of saved
  // recordings.
  const std::string* saved = engine::DataFolder::Read("recordings/saved/..%2Fbest.pngs");
  ASSERT_TRUE(saved);
  // Every picture opens with the PNG signature, so two pictures split into three parts, the first
  // one empty. Frames recorded during the 3 seconds of pause would add more.
  EXPECT_THAT(engine::Split(*saved, "\x89PNG"), SizeIs(3)) << "one picture before the pause and one after";
}

TEST_F(Sharing, ARecordingOfAnEarlierLaunchIsSavedWhateverItsSize) {
  // The file must be in place before the launch, as if an earlier one had left it.
  Quit();
  // Larger than any other file that the game reads back.
  const std::string recording(48 << 20, 'p');
  const std::filesystem::path folder = dataFolder.Path();
  std::filesystem::create_directories(folder / "recordings");
  std::ofstream(folder / "recordings/current.pngs", std::ios::binary) << recording;
  Start();
  ScreenRecordingBridge::Instance().SaveRecording("earlier");
  RunFrames(1);
  const std::string* saved = engine::DataFolder::Read("recordings/saved/earlier.pngs");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), recording.size());
  EXPECT_FALSE(std::filesystem::exists(folder / "damaged"));
}

TEST_F(Sharing, OptingInAsksForSoundAndThenForStorage) {
  ScreenRecordingBridge& recorder = ScreenRecordingBridge::Instance();
  const auto answer = [this](const char* topic, const std::string& button) {
    driver.Wait(0.5f);
    EXPECT_THAT(driver.TextOf("Alert/Message"), HasSubstr(topic));
    driver.Tap("Alert/" + button);
    RunFrames(2);
  };
  recorder.ToggleRecording();
  answer("sound", "Accept");
  answer("keep recordings", "Cancel");
  // Both answers are needed: accepting sound alone does not opt in.
  EXPECT_FALSE(recorder.OptedInRecording());
  recorder.ToggleRecording();
  // The sound was accepted before and is not asked about again.
  answer("keep recordings", "Accept");
  EXPECT_TRUE(recorder.OptedInRecording());
}

}  // namespace
}  // namespace testing
