/*
 * Defines the records sent for menu, popup, settings and rating actions. Each names
 * LocalyticsBaseEvent as its BaseEvent and supplies kEventName and GetAttributes, the two members
 * that class's constructor reads; without either, the conversion would not compile.
 */
#pragma once

#include "core/analytics/localytics_base_event.h"

namespace Palvanteer {

// What the player did in the menus.

struct InteractWithMenuEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Interact_With_Menu";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText Choice;
  AnalyticsText Type;
  AnalyticsText Reward;
  AnalyticsText State;
  int Value = 0;
};

// Like the menu event, with a Source added.
struct InteractWithPopupEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Interact_With_Popup";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText Choice;
  AnalyticsText Type;
  AnalyticsText Reward;
  AnalyticsText Source;
  AnalyticsText State;
  int Value = 0;
};

// Carries no number, so an instance with nothing set reports two keys without values.
struct SettingsChangedEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Settings_Changed";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText Type;
  AnalyticsText Choice;
};

struct RateUsEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Rate_Us";
  AnalyticsAttributes GetAttributes() const;

  int Attempts = 0;
  // Text, not bool, so the sender chooses the wording and may leave it absent.
  AnalyticsText IsRewarded;
  AnalyticsText State;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::InteractWithMenuEvent;
using Palvanteer::InteractWithPopupEvent;
using Palvanteer::RateUsEvent;
using Palvanteer::SettingsChangedEvent;
}  // namespace Scripts
