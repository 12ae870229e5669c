/*
 * Defines the records for starting a run, finishing a room, finishing a run and advancing a battle
 * pass. The room and game events inherit their fields and GetAttributes from one base and add only
 * a name, which keeps the two reports alike.
 */
#pragma once

#include "core/analytics/localytics_base_event.h"

namespace Palvanteer {

// How runs went.

struct GameStartEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Game_Start";
  AnalyticsAttributes GetAttributes() const;

  int WorldID = 0;
  AnalyticsText GameMode;
};

/// Where a run stands: what is reported after each room and at its end.
struct RunAttributes {
  using BaseEvent = LocalyticsBaseEvent;
  // Not virtual: the base event's template constructor calls it on the concrete event type. There
  // is no kEventName in this struct, so it can't be turned into a base event by itself.
  AnalyticsAttributes GetAttributes() const;

  int WorldID = 0;
  int RoomCount = 0;
  AnalyticsText GameMode;
  int TimeSec = 0;
  // A flag has no absent state and is reported as "False" until set.
  bool FirstVictory = false;
  bool Victory = false;
  AnalyticsText CharacterName;
  int CharacterLevel = 0;
  int CoinCount = 0;
  int XpCount = 0;
  int XpLevel = 0;
  int SapphireCount = 0;
  int ItemCount = 0;
  int ScrollCount = 0;
  // Text, so it can be absent, while ReviveRoom below is reported as "0" when untouched.
  AnalyticsText Revive;
  int ReviveRoom = 0;
  int KillCount = 0;
  int MeleeDamageDealt = 0;
  int RangedDamageDealt = 0;
  int UltDamageDealt = 0;
  int MeleeDamageTaken = 0;
  int RangedDamageTaken = 0;
  AnalyticsText EquipMelee;
  AnalyticsText EquipRanged;
  AnalyticsText EquipRingL;
  AnalyticsText EquipRingR;
  AnalyticsText EquipSpiritL;
  AnalyticsText EquipSpiritR;
  AnalyticsText EquipArmor;
  AnalyticsText EquipBracelet;
  AnalyticsText EquipLocket;
  int DayOfPlaying = 0;
};

// A field added here, not in the base, would be missing from the report unless this struct also
// declares its own GetAttributes.
struct RoomCompleteEvent : RunAttributes {
  static constexpr std::string_view kEventName = "Room_Complete";
};

struct GameCompleteEvent : RunAttributes {
  static constexpr std::string_view kEventName = "Game_Complete";
};

struct BattlePassStepEvent {
  using BaseEvent = LocalyticsBaseEvent;
  static constexpr std::string_view kEventName = "Battle_Pass_Step";
  AnalyticsAttributes GetAttributes() const;

  // The step is text; the three counts after it always carry a number.
  AnalyticsText Step;
  int GameCount = 0;
  int DayCount = 0;
  int KillCount = 0;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::BattlePassStepEvent;
using Palvanteer::GameCompleteEvent;
using Palvanteer::GameStartEvent;
using Palvanteer::RoomCompleteEvent;
using Palvanteer::RunAttributes;
}  // namespace Scripts
