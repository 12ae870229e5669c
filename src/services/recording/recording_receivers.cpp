/*
 * Translates named messages into typed events. Describe binds each message name to a private
 * method, and that method posts the matching event through EventCenter; neither receiver keeps
 * state. ScreenRecordingHelper adds both components to the receiver anchor and then listens for
 * several of these events itself.
 */
#include "services/recording/recording_receivers.h"

#include "engine/assets/fields.h"
#include "services/recording/recording_events.h"

namespace Brimsel {

void ScreenRecorderReceiver::OnScreenStartRecordingPromptEnabled(const std::string& status) {
  // Just these two spellings count as true: "True" or an empty text gives false.
  EventCenter::PostEvent(OnScreenStartRecordingPromptEnabledEvent{.isEnabled = status == "1" || status == "true"});
}

template <class Event>
void ScreenRecorderReceiver::PostWithText(const std::string& text) {
  // The empty braces initialize the event's base, and the text goes to its first own member.
  EventCenter::PostEvent(Event{{}, text});
}

void ScreenRecorderReceiver::OnScreenRecordingVideoSaving() {
  EventCenter::PostEvent<OnScreenRecordingVideoSavingEvent>();
}

void ScreenRecorderReceiver::Describe(engine::Fields& fields) {
  using Self = ScreenRecorderReceiver;
  fields.Action("OnScreenStartRecordingPromptEnabled", this, &Self::OnScreenStartRecordingPromptEnabled);
  fields.Action("OnScreenRecordingVideoAvailable", this, &Self::PostWithText<OnScreenRecordingVideoAvailableEvent>);
  fields.Action("OnScreenRecordingVideoSaving", this, &Self::OnScreenRecordingVideoSaving);
  fields.Action("OnScreenRecordingVideoSaved", this, &Self::PostWithText<OnScreenRecordingVideoSavedEvent>);
  fields.Action("OnScreenRecordingError", this, &Self::PostWithText<OnScreenRecordingErrorEvent>);
}

template <class Event>
void PermissionReceiver::Post() {
  EventCenter::PostEvent<Event>();
}

void PermissionReceiver::Describe(engine::Fields& fields) {
  using Self = PermissionReceiver;
  fields.Action("OnAudioRecordingPermissionGranted", this, &Self::Post<OnAudioRecordingPermissionGrantedEvent>);
  fields.Action("OnStoragePermissionGranted", this, &Self::Post<OnStoragePermissionGrantedEvent>);
}

}  // namespace Brimsel
