/*
 * Builds the attribute lists of the menu, popup, settings and rating events, in the order written
 * here.
 */
#include "core/analytics/interaction_events.h"

namespace Palvanteer {

AnalyticsAttributes InteractWithMenuEvent::GetAttributes() const {
  return {{"choice", Choice}, {"type", Type}, {"reward", Reward}, {"state", State}, {"value", Value}};
}

AnalyticsAttributes InteractWithPopupEvent::GetAttributes() const {
  return {{"choice", Choice}, {"type", Type},   {"reward", Reward},
          {"source", Source}, {"state", State}, {"value", Value}};
}

AnalyticsAttributes SettingsChangedEvent::GetAttributes() const { return {{"type", Type}, {"choice", Choice}}; }

// IsRewarded is already text and passes through unchanged; it doesn't go through the bool
// constructor that writes "True" or "False".
AnalyticsAttributes RateUsEvent::GetAttributes() const {
  return {{"attempts", Attempts}, {"is_rewarded", IsRewarded}, {"state", State}};
}

}  // namespace Palvanteer
