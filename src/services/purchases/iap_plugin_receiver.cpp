/*
 * Binds each of the store's message names to a handler that builds an event from the reply's text,
 * with the state fixed by the name, and posts it.
 */
#include "services/purchases/iap_plugin_receiver.h"

#include "engine/assets/fields.h"
#include "framework/br_debug.h"

namespace Brimsel {

template <IapState state>
void IapPluginReceiver::Post(const std::string& responseText) {
  // The event is built inside the try but posted after it, so an exception from a listener is not
  // logged as an invalid reply.
  std::optional<OnIapEvent> event;
  try {
    event.emplace(responseText, state);
  } catch (const std::runtime_error& failure) {
    return BrDebug::LogError(fmt::format("IapPluginReceiver: Invalid reply! error={}", failure.what()));
  }
  EventCenter::PostEvent(*event);
}

void IapPluginReceiver::Describe(engine::Fields& fields) {
  fields.Action("OnTransactionComplete", this, &IapPluginReceiver::Post<IapState::Completed>);
  fields.Action("OnTransactionRestored", this, &IapPluginReceiver::Post<IapState::Restored>);
  fields.Action("OnTransactionCancelled", this, &IapPluginReceiver::Post<IapState::Cancelled>);
  fields.Action("OnTransactionFailed", this, &IapPluginReceiver::Post<IapState::Failed>);
  fields.Action("OnTransactionAttemptFailed", this, &IapPluginReceiver::Post<IapState::Failed>);
}

}  // namespace Brimsel
