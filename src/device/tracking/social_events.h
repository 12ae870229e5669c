#pragma once

#include "device/sink.h"
#include "engine/scene/main_thread_queue.h"
#include "engine/scene/state.h"

namespace device {

/// The social network's app events, as the sink "social".
class SocialEvents {
 public:
  bool IsInitialized() const { return isInitialized; }
  /// Completes in a later frame.
  void Init(engine::Listener<> onComplete) {
    engine::State<engine::MainThreadQueue>().Post([this, onComplete] {
      isInitialized = true;
      onComplete();
    });
  }

  void ActivateApp() const { sink.Write("activated"); }
  void SetAutoLogAppEventsEnabled(bool isEnabled) const {
    sink.Write(isEnabled ? "automatic events on" : "automatic events off");
  }
  void LogAppEvent(std::string_view name) const { sink.Write(name); }

 private:
  Sink sink{"social"};
  bool isInitialized = false;
};

}  // namespace device
