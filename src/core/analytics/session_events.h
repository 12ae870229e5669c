/*
 * Defines the records for the first launch, later openings and leaving the game, each convertible
 * to LocalyticsBaseEvent through its name and attributes.
 */
#pragma once

#include "core/analytics/localytics_base_event.h"

namespace Palvanteer {

// The game was opened or left.

struct FirstLaunchEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "First_Launch";
  AnalyticsAttributes GetAttributes() const;
};

struct AppLaunchEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "App_Launch";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText Type;
  // A number here, so it is reported as "0" when not set.
  int TimeSec = 0;
  int TimeAwayMin = 0;
};

struct AppExitEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "App_Exit";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText Type;
  // Text in this event, so an unknown time can stay absent.
  AnalyticsText TimeSec;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::AppExitEvent;
using Palvanteer::AppLaunchEvent;
using Palvanteer::FirstLaunchEvent;
}  // namespace Scripts
