#pragma once

#include <optional>
#include <string>

#include "engine/math/vectors.h"
#include "engine/render/picture.h"
#include "engine/scene/listener.h"
#include "engine/scene/routine.h"
#include "framework/singleton.h"

namespace Brimsel {

/// A picture of the screen, ready to be shown.
struct ScreenshotSprite {
  engine::Picture texture;
  engine::Vec2 pivot{0.5f};
  float pixelsPerUnit = 100;
};

/// Takes pictures of the screen, and shares them or the last recording. Its routines run on the root.
class ShareHelper : public Singleton<ShareHelper> {
 public:
  /// The frame ends that a share waits for its picture's file.
  static constexpr int MAX_FRAME_WAIT = 120;

  /// The device's share sheet. This one shares nothing.
  class NativeClass {
   public:
    virtual ~NativeClass() = default;
    virtual engine::Routine ShareImage(std::string customMessage);
    virtual void ShareVideo(const std::string& /*customMessage*/) {}
  };

  void Init(NativeClass& native) { nativeClass = &native; }

  /// Takes the place of a share that is still under way.
  void ShowShareScreen(const std::string& customMessage);
  void ShowShareVideo(const std::string& customMessage);

  /// Keeps this frame's world, without the interface, for `FetchDeathScreenshot`.
  void TakeDeathScreenshot(engine::Listener<> completion);
  void FetchDeathScreenshot(engine::Listener<const ScreenshotSprite&> completion);
  /// The file must lie in the data folder, here and in `GetScreenshot`.
  void TakeScreenshot(const std::string& filePath, bool saveToDisk);

  static std::optional<ScreenshotSprite> GetScreenshot(const std::string& filePath);
  /// Nothing for bytes that are neither PNG nor JPEG.
  static std::optional<ScreenshotSprite> CreateScreenshotSprite(std::string_view data);
  static ScreenshotSprite CreateScreenshotSprite(engine::Picture texture) { return {std::move(texture)}; }

 private:
  engine::Routine CaptureDeathFrame(engine::Listener<> completion);
  engine::Routine ConstructScreenshotTexture(bool fromRenderTexture,
                                             engine::Listener<const engine::Picture&> completion);

  engine::Picture renderTexture;
  NativeClass* nativeClass = nullptr;
};

}  // namespace Brimsel
