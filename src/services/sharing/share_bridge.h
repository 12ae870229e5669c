#pragma once

#include "services/sharing/share_helper.h"

namespace Brimsel {

/// Connects `ShareHelper` to the device's share sheet, and turns the sheet's results into events.
class ShareBridge : public Singleton<ShareBridge> {
 public:
  void ShowShareScreen(const std::string& customMessage) { ShareHelper::Instance().ShowShareScreen(customMessage); }
  void ShowShareVideo(const std::string& customMessage) { ShareHelper::Instance().ShowShareVideo(customMessage); }

 private:
  class NativeClass : public ShareHelper::NativeClass {
    engine::Routine ShareImage(std::string customMessage) override;
    void ShareVideo(const std::string& customMessage) override;
  };

  void Initialize() override;

  NativeClass nativeClass;
};

}  // namespace Brimsel
