/*
 * Declares the events that carry the recorder's results and the granted permissions to whoever
 * registers for them.
 */
#pragma once

#include <string>

#include "framework/event_center.h"

namespace Brimsel {

struct OnScreenStartRecordingPromptEnabledEvent : IEventWithData {
  bool isEnabled = false;
};

// PostWithText fills this by position, so the text must stay the first member after the base.
struct OnScreenRecordingVideoAvailableEvent : IEventWithData {
  std::string videoFilePath;
};

struct OnScreenRecordingVideoSavingEvent : IEvent {};

struct OnScreenRecordingVideoSavedEvent : IEventWithData {
  std::string filename;
};

struct OnScreenRecordingErrorEvent : IEventWithData {
  std::string error;
};

struct OnAudioRecordingPermissionGrantedEvent : IEvent {};
struct OnStoragePermissionGrantedEvent : IEvent {};

}  // namespace Brimsel
