/*
 * Links ShareHelper with the device's share plugin in both directions. Initialize adds two
 * receivers that turn the plugin's result texts into events, and hands ShareHelper the nativeClass
 * through which its shares go out. An image share first has a screenshot written to a file and
 * waits for it to be readable; a video share passes on the path of the last recording.
 */
#include "services/sharing/share_bridge.h"

#include "device/plugins.h"
#include "device/share_plugin.h"
#include "engine/assets/fields.h"
#include "framework/files/paths.h"
#include "framework/global_context.h"
#include "services/recording/screen_recording_bridge.h"
#include "services/sharing/share_events.h"

namespace Brimsel {
namespace {

using engine::DataFolder;

device::SharePlugin& Plugin() { return device::Plugins::Require<device::SharePlugin>(); }

class ShareScreenReceiver : public engine::Component {
  void Describe(engine::Fields& fields) override {
    fields.Action("OnShareScreenComplete", this, &ShareScreenReceiver::OnShareScreenComplete);
  }
  void OnShareScreenComplete(std::string_view shareDataString) {
    EventCenter::PostEvent(ShareScreenEvent(shareDataString));
  }
};

class ShareVideoReceiver : public engine::Component {
  void Describe(engine::Fields& fields) override {
    fields.Action("OnShareVideoComplete", this, &ShareVideoReceiver::OnShareVideoComplete);
  }
  void OnShareVideoComplete(std::string_view shareDataString) {
    EventCenter::PostEvent(ShareVideoEvent(shareDataString));
  }
};

}  // namespace

// The message is taken by value because the routine outlives the call that starts it.
engine::Routine ShareBridge::NativeClass::ShareImage(std::string customMessage) {
  const std::string folder = Plugin().GetInternalScreenshotDirectoryPath();
  const std::string path = Paths::Combine(folder.empty() ? Paths::RootDirectory() : folder, "shareImage.png");
  // The file name is the same for each share, so an earlier picture left there would end the wait
  // below at once.
  DataFolder::WriteOutput(path, std::nullopt);
  ShareHelper::Instance().TakeScreenshot(path, true);
  // The screenshot is saved some frames later, so this waits for the file, but for at most
  // MAX_FRAME_WAIT frames; after that the share goes ahead regardless.
  for (int waits = 0; waits < ShareHelper::MAX_FRAME_WAIT && !DataFolder::Read(path); ++waits) {
    co_await engine::EndOfFrame{};
  }
  Plugin().ShareImage(customMessage, "", path);
}

void ShareBridge::NativeClass::ShareVideo(const std::string& customMessage) {
  Plugin().ShareVideo(customMessage, "", ScreenRecordingBridge::Instance().RecordedVideoFilePath());
}

void ShareBridge::Initialize() {
  engine::Object& anchor = GlobalContext::Root().ReceiverAnchor();
  anchor.Add<ShareScreenReceiver>();
  anchor.Add<ShareVideoReceiver>();
  ShareHelper::Instance().Init(nativeClass);
}

}  // namespace Brimsel
