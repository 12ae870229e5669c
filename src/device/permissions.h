#pragma once

#include <string_view>

namespace device {

/// The player's permissions. A request asks in an alert, and only a grant is answered with a message to the receiver.
/// After two refusals a permission is not asked for again, until the application's settings have been opened.
class Permissions {
 public:
  static constexpr std::string_view PLUGIN_NAME = "com.brimsel.quenlith.utils.PermissionHelper";

  bool IsStoragePermissionAllowed() const;
  bool IsStoragePermissionPermanentlyDenied() const;
  bool ShouldShowRequestStoragePermissionRationale() const;
  void MakeStoragePermissionRequest();
  bool IsAudioRecordingPermissionAllowed() const;
  void MakeAudioRecordingPermissionRequest();
  void OpenAppInfo();
};

}  // namespace device
