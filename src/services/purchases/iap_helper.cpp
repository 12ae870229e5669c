/*
 * Forwards purchase requests to the device's billing plugin, and itself posts the events for an
 * attempt and for a restore the plugin confirms.
 */
#include "services/purchases/iap_helper.h"

#include "device/billing_plugin.h"
#include "framework/global_context.h"
#include "services/find_plugin.h"
#include "services/purchases/iap_plugin_receiver.h"

namespace Brimsel {

void IapHelper::Init(const std::string& consumableListString, const std::string& nonConsumableListString) {
  // The receiver hangs on the root's anchor, so adding it waits until the root is ready.
  GlobalContext::WhenReady([] { GlobalContext::Root().ReceiverAnchor().Add<IapPluginReceiver>(); });
  if (auto* plugin = FindPlugin<device::BillingPlugin>("IapHelper: Initialize IAP failed!")) {
    plugin->InitBilling(consumableListString, nonConsumableListString);
  }
}

void IapHelper::BuyProduct(const std::string& productId) {
  // Posted before the plugin is looked up, so listeners hear of the attempt even when there is
  // none.
  EventCenter::PostEvent(OnIapEvent(productId, 0, "USD", IapState::Attempt, ""));
  if (auto* plugin = FindPlugin<device::BillingPlugin>("IapHelper: Buy product failed!")) plugin->BuyProduct(productId);
}

void IapHelper::Restore(const std::string& productId) {
  // Without a plugin, or when Restore returns false, no event is posted here.
  if (auto* plugin = FindPlugin<device::BillingPlugin>("IapHelper: Restore failed!");
      plugin && plugin->Restore(productId)) {
    EventCenter::PostEvent(OnIapEvent(productId, 0, "", IapState::Restored, ""));
  }
}

}  // namespace Brimsel
