/*
 * Takes screenshots and starts shares, mostly as routines on the global root. CaptureDeathFrame
 * stores the current frame in renderTexture, which FetchDeathScreenshot later hands out as a
 * sprite; TakeScreenshot captures a fresh frame instead. Shares go to nativeClass, and without one
 * nothing is sent. A screen share runs in two stages, first the capture and then nativeClass's
 * ShareImage.
 */
#include "services/sharing/share_helper.h"

#include "engine/render/graphics.h"
#include "engine/storage/data_folder.h"
#include "framework/br_debug.h"
#include "framework/global_context.h"
#include "services/recording/screen_recording_helper.h"

namespace Brimsel {
namespace {

/// The name of a share's routines, by which the next share stops them and leaves the root's others alone.
constexpr std::string_view kShare = "Share";

}  // namespace

// Waits one frame and shares nothing, for a nativeClass that does not override it.
engine::Routine ShareHelper::NativeClass::ShareImage(std::string) { co_await engine::EndOfFrame{}; }

void ShareHelper::ShowShareScreen(const std::string& customMessage) {
  GlobalContext& root = GlobalContext::Root();
  root.StopRoutine(kShare);
  root.StartRoutine(kShare, CaptureDeathFrame([this, &root, customMessage] {
                      // The second stage takes the same name, so a new share stops the old one in
                      // either stage.
                      if (nativeClass) root.StartRoutine(kShare, nativeClass->ShareImage(customMessage));
                    }));
}

void ShareHelper::ShowShareVideo(const std::string& customMessage) {
  if (!ScreenRecordingHelper::Instance().IsRecordedFileAvailable())
    return BrDebug::Log("ShareVideo: Video is not available!");
  if (nativeClass) nativeClass->ShareVideo(customMessage);
}

void ShareHelper::TakeDeathScreenshot(engine::Listener<> completion) {
  GlobalContext::Root().StartRoutine(CaptureDeathFrame(std::move(completion)));
}

void ShareHelper::FetchDeathScreenshot(engine::Listener<const ScreenshotSprite&> completion) {
  const auto wrap = [completion](const engine::Picture& texture) { completion(CreateScreenshotSprite(texture)); };
  // Delivers what CaptureDeathFrame last stored, so a capture must have finished before for there
  // to be a frame.
  GlobalContext::Root().StartRoutine(ConstructScreenshotTexture(true, wrap));
}

void ShareHelper::TakeScreenshot(const std::string& filePath, bool saveToDisk) {
  const auto save = [filePath, saveToDisk](const engine::Picture& texture) {
    if (saveToDisk) engine::DataFolder::WriteOutput(filePath, texture.EncodePng());
  };
  GlobalContext::Root().StartRoutine(ConstructScreenshotTexture(false, save));
}

std::optional<ScreenshotSprite> ShareHelper::GetScreenshot(const std::string& filePath) {
  const std::string* data = engine::DataFolder::Read(filePath);
  return data ? CreateScreenshotSprite(*data) : std::nullopt;
}

std::optional<ScreenshotSprite> ShareHelper::CreateScreenshotSprite(std::string_view data) {
  // Empty data is not given to the decoder and yields no sprite, as does data that it cannot
  // decode.
  std::optional<engine::Picture> texture = data.empty() ? std::nullopt : engine::Picture::Decode(data);
  if (!texture) return std::nullopt;
  // A Picture argument selects the other overload, so this does not call itself.
  return CreateScreenshotSprite(std::move(*texture));
}

engine::Routine ShareHelper::CaptureDeathFrame(engine::Listener<> completion) {
  co_await engine::EndOfFrame{};
  renderTexture = engine::Graphics::Capture(false);
  completion();
}

engine::Routine ShareHelper::ConstructScreenshotTexture(bool fromRenderTexture,
                                                        engine::Listener<const engine::Picture&> completion) {
  co_await engine::EndOfFrame{};
  // Picked before the two waits, so a new capture meanwhile does not change which picture is
  // delivered.
  const engine::Picture texture = fromRenderTexture ? renderTexture : engine::Graphics::Capture();
  // Reading the pixels and encoding them are both slow, so they are kept two frames apart.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  completion(texture);
}

}  // namespace Brimsel
