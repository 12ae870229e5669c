#pragma once

#include <string>
#include <string_view>

#include "engine/scene/state.h"

namespace device {

/// The phone's native plugins, as their desktop stand-ins. Each is a class that names itself in `PLUGIN_NAME`.
class Plugins {
 public:
  /// The object to which plugins send their messages.
  static constexpr char kReceiverName[] = "QuenlithReceiver";

  /// Null when the device lacks the plugin.
  template <class T>
  static T* Find() {
    return IsInstalled(T::PLUGIN_NAME) ? &engine::State<T>() : nullptr;
  }
  /// As `Find`, but throws when it is missing.
  template <class T>
  static T& Require() {
    if (T* plugin = Find<T>()) return *plugin;
    ThrowMissing(T::PLUGIN_NAME);
  }
  /// Makes this a device that lacks the plugin.
  static void Uninstall(std::string_view name);

  /// Calls the action of that name on the receiver, in a later frame.
  static void SendMessage(std::string action, std::string argument = {});

 private:
  static bool IsInstalled(std::string_view name);
  [[noreturn]] static void ThrowMissing(std::string_view name);
};

}  // namespace device
