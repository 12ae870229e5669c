/*
 * Builds the attribute lists for first launch, app launch and app exit.
 */
#include "core/analytics/session_events.h"

namespace Palvanteer {

// An empty list is valid: the event's name says everything.
AnalyticsAttributes FirstLaunchEvent::GetAttributes() const { return {}; }

AnalyticsAttributes AppLaunchEvent::GetAttributes() const {
  return {{"type", Type}, {"time_sec", TimeSec}, {"time_away_min", TimeAwayMin}};
}

AnalyticsAttributes AppExitEvent::GetAttributes() const { return {{"type", Type}, {"time_sec", TimeSec}}; }

}  // namespace Palvanteer
