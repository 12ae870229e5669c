/*
 * Forwards the permission questions and requests of recording to the device plugin. Each method
 * hands its name and a member pointer to one of two helpers: Ask for what returns a bool, Call for
 * what returns nothing. The helpers look the plugin up anew on each call, so nothing is cached
 * here, and they alone decide what happens when it is absent.
 */
#include "services/recording/permission_plugin.h"

#include "device/permissions.h"
#include "services/find_plugin.h"

namespace Brimsel {
namespace {

using device::Permissions;

/// A device without the plugin answers yes.
bool Ask(const std::string& operation, bool (Permissions::*question)() const) {
  const auto* plugin = FindPlugin<Permissions>(operation + ": Plugin=null");
  // The null test must come first, as it keeps the member pointer from being applied to null.
  return !plugin || (plugin->*question)();
}

void Call(const std::string& operation, void (Permissions::*request)()) {
  // Without the plugin the request is dropped, and no grant follows from here.
  if (auto* plugin = FindPlugin<Permissions>(operation + ": Plugin=null")) (plugin->*request)();
}

}  // namespace

bool NativePermissionPlugin::IsStoragePermissionAllowed() const {
  return Ask("IsStoragePermissionAllowed", &Permissions::IsStoragePermissionAllowed);
}

bool NativePermissionPlugin::IsStoragePermissionPermanentlyDenied() const {
  return Ask("IsStoragePermissionPermanentlyDenied", &Permissions::IsStoragePermissionPermanentlyDenied);
}

bool NativePermissionPlugin::ShouldShowRequestStoragePermissionRationale() const {
  return Ask("ShouldShowRequestStoragePermissionRationale", &Permissions::ShouldShowRequestStoragePermissionRationale);
}

void NativePermissionPlugin::MakeStoragePermissionRequest() {
  Call("MakeStoragePermissionRequest", &Permissions::MakeStoragePermissionRequest);
}

bool NativePermissionPlugin::IsAudioRecordingPermissionAllowed() const {
  return Ask("IsAudioRecordingPermissionAllowed", &Permissions::IsAudioRecordingPermissionAllowed);
}

void NativePermissionPlugin::MakeAudioRecordingPermissionRequest() {
  Call("MakeAudioRecordingPermissionRequest", &Permissions::MakeAudioRecordingPermissionRequest);
}

void NativePermissionPlugin::OpenAppSettings() { Call("OpenAppSettings", &Permissions::OpenAppInfo); }

}  // namespace Brimsel
