/*
 * Collects PNG pictures in memory and writes them to a file only when `StopRecording` is called.
 * `host` carries the `Record` routine and also marks that a recording is under way. Saving copies
 * the last finished file, so during a recording it still yields the one before.
 */
#include "device/screen_recorder.h"

#include <cstdint>

#include "device/plugins.h"
#include "engine/net/http.h"
#include "engine/render/graphics.h"
#include "engine/storage/data_folder.h"

namespace device {
namespace {

using engine::DataFolder;

constexpr std::string_view kCurrentFile = "recordings/current.pngs";
constexpr float kFrameSeconds = 0.5f;
constexpr int kMaxFrames = 120;
/// A recording is the largest file that the game keeps: 120 pictures of the window, some 140 MiB at 1080x1920 and four
/// times that on a 4K screen.
constexpr std::int64_t kLargestRecording = std::int64_t{1} << 30;

}  // namespace

void ScreenRecorder::StartRecording() {
  isPaused = false;
  // A second start during a recording only lifts a pause.
  if (host) return;
  host = engine::Object::Create("Screen Recorder");
  host->KeepAcrossScenes();
  host->Add<engine::Component>().StartRoutine(Record());
  Plugins::SendMessage("OnScreenStartRecordingPromptEnabled", "0");
}

void ScreenRecorder::StopRecording() {
  if (!host) return;
  host->SetActive(false);
  // Both exchanges leave the members empty, so the next start makes a new host and does not append
  // to old pictures.
  std::exchange(host, nullptr)->Destroy();
  DataFolder::WriteOutput(kCurrentFile, std::exchange(frames, {}));
  Plugins::SendMessage("OnScreenRecordingVideoAvailable", DataFolder::PathOf(kCurrentFile));
}

void ScreenRecorder::SaveRecording(const std::string& filename) {
  const std::string* recording = DataFolder::Read(kCurrentFile, {}, kLargestRecording);
  if (!recording) return Plugins::SendMessage("OnScreenRecordingError", "There is no recording to save");
  Plugins::SendMessage("OnScreenRecordingVideoSaving");
  // The name is escaped for the path only; the message below carries it as it was given.
  DataFolder::WriteOutput("recordings/saved/" + engine::Http::Escape(filename) + ".pngs", *recording);
  Plugins::SendMessage("OnScreenRecordingVideoSaved", filename);
}

void ScreenRecorder::DeleteCurrentVideo() { DataFolder::WriteOutput(kCurrentFile, std::nullopt); }

engine::Routine ScreenRecorder::Record() {
  // Only captured pictures are counted, so a pause does not use up the limit. Reaching it ends the
  // routine, but the file still waits for `StopRecording`.
  for (int count = 0; count < kMaxFrames; ++count) {
    do {
      co_await engine::EndOfFrame{};
      if (isPaused) co_await engine::NextFrame{};
    } while (isPaused);
    frames += engine::Graphics::Capture().EncodePng();
    co_await engine::RealSeconds{kFrameSeconds};
  }
}

}  // namespace device
