#pragma once

#include <string>

#include "device/sink.h"
#include "engine/scene/hook.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/state.h"

namespace device {

/// The service for app analytics, crash collection and push messages, as the sink "app-analytics".
class AppAnalytics {
 public:
  enum class DependencyStatus { Available, Unavailable };

  /// Answers on the main thread, in a later frame.
  void CheckAndFixDependencies(engine::Listener<DependencyStatus> continuation) {
    engine::State<engine::MainThreadQueue>().Post([this, continuation] { continuation(status); });
  }
  void SetDependencyStatus(DependencyStatus value) { status = value; }

  void SetAnalyticsCollectionEnabled(bool isEnabled) { isCollecting = isEnabled; }
  void SetCrashCollectionEnabled(bool isEnabled) { collectsCrashes = isEnabled; }
  bool CollectsCrashes() const { return collectsCrashes; }
  void LogEvent(std::string_view name) const {
    if (isCollecting) sink.Write(name);
  }

  void Subscribe(const std::string& topic) const { sink.Write("subscribed to " + topic); }
  void Unsubscribe(const std::string& topic) const { sink.Write("unsubscribed from " + topic); }

  // Push messaging, with the token and with the sender. Nobody pushes to a desktop.
  engine::Hook<std::string_view> tokenReceived;
  engine::Hook<std::string_view> messageReceived;

 private:
  Sink sink{"app-analytics"};
  DependencyStatus status = DependencyStatus::Available;
  bool isCollecting = true;
  bool collectsCrashes = true;
};

}  // namespace device
