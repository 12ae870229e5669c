#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Brimsel {

/// Turns the recorder's messages into events.
class ScreenRecorderReceiver : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnScreenStartRecordingPromptEnabled(const std::string& status);
  template <class Event>
  void PostWithText(const std::string& text);
  void OnScreenRecordingVideoSaving();
};

/// Turns the grants of permissions into events.
class PermissionReceiver : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  template <class Event>
  void Post();
};

}  // namespace Brimsel
