/*
 * Logs analytics events as a block of name, attributes and a ruled line, while the debugger's
 * settings allow it. The listener is registered in either case and reads the flag at each event.
 * It holds a reference to the loaded settings, which therefore have to live as long as the
 * listener.
 */
#include "services/analytics/analytics_events_debugger.h"

#include "core/analytics/localytics_base_event.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/scene/log.h"

namespace Brimsel {
namespace {

constexpr int kRuleLength = 41;

void Print(const Palvanteer::LocalyticsBaseEvent& event) {
  engine::Log::Info("Event Name - {}", event.EventName());
  // An attribute without a value is printed as empty text.
  for (const auto& [key, value] : event.GetAttributes()) engine::Log::Info("{} - {}", key, value.value_or(""));
  engine::Log::Info("{}", std::string(kRuleLength, '-'));
}

}  // namespace

void AnalyticsDebuggerSettings::Describe(engine::Fields& fields) { fields("isEnabled", isEnabled); }

void AnalyticsEventsDebugger::Initialize() {
  const auto& settings = engine::Assets::Load<AnalyticsDebuggerSettings>("Analytics System/Debugger Settings");
  Palvanteer::PubSubManager::RegisterListener<Palvanteer::LocalyticsBaseEvent>(
      [&settings](const Palvanteer::LocalyticsBaseEvent& event) {
        if (settings.IsEnabled()) Print(event);
      },
      false);
}

}  // namespace Brimsel
