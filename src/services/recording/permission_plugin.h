/*
 * Defines the permission interface of recording, with a base whose methods can be used as they are
 * and a subclass that overrides all of them for the device. ScreenRecordingHelper falls back to
 * the base's shared instance while it holds no permissionPlugin.
 */
#pragma once

#include "framework/singleton.h"

namespace Brimsel {

/// The source of the permissions that recording needs. This one answers yes to everything.
class PermissionPlugin : public Singleton<PermissionPlugin> {
 public:
  virtual bool IsStoragePermissionAllowed() const { return true; }
  virtual bool IsStoragePermissionPermanentlyDenied() const { return true; }
  virtual bool ShouldShowRequestStoragePermissionRationale() const { return true; }
  // Does nothing and reports no grant, so a caller should first ask whether the permission is
  // allowed, as ScreenRecordingHelper does.
  virtual void MakeStoragePermissionRequest() {}
  virtual bool IsAudioRecordingPermissionAllowed() const { return true; }
  virtual void MakeAudioRecordingPermissionRequest() {}
  virtual void OpenAppSettings() {}
};

/// The device's permissions.
class NativePermissionPlugin : public PermissionPlugin {
 public:
  bool IsStoragePermissionAllowed() const override;
  bool IsStoragePermissionPermanentlyDenied() const override;
  bool ShouldShowRequestStoragePermissionRationale() const override;
  void MakeStoragePermissionRequest() override;
  bool IsAudioRecordingPermissionAllowed() const override;
  void MakeAudioRecordingPermissionRequest() override;
  void OpenAppSettings() override;
};

}  // namespace Brimsel
