#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/listener.h"

namespace engine {

/// Hands work to the main thread, which does it early in a later frame, in order. Take the queue from `State` on the
/// main thread; any thread may then post to it.
class MainThreadQueue {
 public:
  void Post(Listener<> work);
  /// Posts a call of `action` on the components of the object of that name.
  void PostMessage(std::string objectName, std::string action, std::string argument = {});

  /// The application's step.
  void Drain();

 private:
  std::mutex mutex;
  std::vector<Listener<>> waiting;
};

}  // namespace engine
