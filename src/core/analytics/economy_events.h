/*
 * Defines plain records for purchases, upgrades, watched videos and in-app purchases. The sender
 * fills the fields; LocalyticsBaseEvent then copies the name and calls GetAttributes once, so
 * later changes to the record don't reach it.
 */
#pragma once

#include "core/analytics/localytics_base_event.h"

namespace Palvanteer {

// What the player bought, watched and upgraded.

struct SoftCurrencyPurchaseEvent {
  using BaseEvent = LocalyticsBaseEvent;
  // The base event keeps only a view of this name, so the characters must live for the whole
  // program, as a literal's do.
  static constexpr std::string_view kEventName = "Soft_Currency_Purchase";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText ItemID;
  AnalyticsText ItemName;
  AnalyticsText ItemTier;
  AnalyticsText CurrencyType;
  AnalyticsText State;
  int Value = 0;
};

struct UpgradeEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Upgrade";
  AnalyticsAttributes GetAttributes() const;

  // A number here, whereas SoftCurrencyPurchaseEvent carries its ItemID as text.
  int ItemID = 0;
  AnalyticsText ItemName;
  AnalyticsText ItemTier;
  // The level is text, unlike the counts below, so it can be left absent.
  AnalyticsText ItemLevel;
  AnalyticsText ItemType;
  AnalyticsText CurrencyType;
  AnalyticsText UpgradeType;
  int ScrollCount = 0;
  int CoinCount = 0;
  int GemCount = 0;
  AnalyticsText State;
};

struct LtvAdVideoEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Ltv_Ad_Video";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText ErrorString;
  AnalyticsText Source;
  AnalyticsText Network;
  AnalyticsText State;
  int Value = 0;
};

struct LtvIapEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Ltv_Iap";
  AnalyticsAttributes GetAttributes() const;

  AnalyticsText IapID;
  AnalyticsText IapName;
  AnalyticsText IapTier;
  // Has no unset state: 0 is reported whether it was counted or never filled in.
  int DaysSinceInstall = 0;
  AnalyticsText State;
  int Value = 0;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::LtvAdVideoEvent;
using Palvanteer::LtvIapEvent;
using Palvanteer::SoftCurrencyPurchaseEvent;
using Palvanteer::UpgradeEvent;
}  // namespace Scripts
