/*
 * Connects the attribution service and passes events and completed purchases to it. Unlike the
 * Facebook and Firebase helpers it keeps no queue, so BeforeSceneLoad has to run before the first
 * LogEvent.
 */
#include "services/tracking/tenjin_helper.h"

#include "device/tracking/attribution.h"
#include "framework/framework_events.h"
#include "framework/global_context.h"
#include "framework/privacy_helper.h"
#include "services/purchases/on_iap_event.h"

namespace Brimsel {
namespace {

device::Attribution& Service() { return engine::State<device::Attribution>(); }

}  // namespace

void TenjinHelper::BeforeSceneLoad() {
  EventCenter::RegisterEvent<OnOptOutEvent>([] { Service().OptOut(); });
  EventCenter::RegisterEvent<OnIapEvent>({&Instance(), &TenjinHelper::OnIap});
  Service().Connect(GlobalContext::Environment().TenjinApiKey());
  // The opt-out handler above only hears of later changes, so the choice already stored is applied
  // here.
  PrivacyHelper::Instance().IsOptOut() ? Service().OptOut() : Service().OptIn();
}

void TenjinHelper::LogEvent(const std::string& eventName) { Service().SendEvent(eventName); }

void TenjinHelper::OnIap(const OnIapEvent& event) {
  if (event.state == IapState::Completed) Service().Transaction(event.productId, event.currencyCode, 1, event.price);
}

}  // namespace Brimsel
