/*
 * Turns run records into attribute lists: the start of a run, its state after a room or at its
 * end, and battle pass steps. Numbers and flags are written as text by the attribute constructors.
 */
#include "core/analytics/run_events.h"

namespace Palvanteer {

AnalyticsAttributes GameStartEvent::GetAttributes() const { return {{"world_id", WorldID}, {"game_mode", GameMode}}; }

// Shared by RoomCompleteEvent and GameCompleteEvent, so a key added here appears in both. All 32
// fields are listed, in the order of the declaration. Victory set to true gives "True", a TimeSec
// of 90 gives "90", and an unset EquipLocket keeps its key with no value.
AnalyticsAttributes RunAttributes::GetAttributes() const {
  return {{"world_id", WorldID},
          {"room_count", RoomCount},
          {"game_mode", GameMode},
          {"time_sec", TimeSec},
          {"first_victory", FirstVictory},
          {"victory", Victory},
          {"character_name", CharacterName},
          {"character_level", CharacterLevel},
          {"coin_count", CoinCount},
          {"xp_count", XpCount},
          {"xp_level", XpLevel},
          {"sapphire_count", SapphireCount},
          {"item_count", ItemCount},
          {"scroll_count", ScrollCount},
          {"revive", Revive},
          {"revive_room", ReviveRoom},
          {"kill_count", KillCount},
          {"melee_damage_dealt", MeleeDamageDealt},
          {"ranged_damage_dealt", RangedDamageDealt},
          {"ult_damage_dealt", UltDamageDealt},
          {"melee_damage_taken", MeleeDamageTaken},
          {"ranged_damage_taken", RangedDamageTaken},
          {"equip_melee", EquipMelee},
          {"equip_ranged", EquipRanged},
          {"equip_ring_L", EquipRingL},
          {"equip_ring_R", EquipRingR},
          {"equip_spirit_L", EquipSpiritL},
          {"equip_spirit_R", EquipSpiritR},
          {"equip_armor", EquipArmor},
          {"equip_bracelet", EquipBracelet},
          {"equip_locket", EquipLocket},
          {"day_of_playing", DayOfPlaying}};
}

AnalyticsAttributes BattlePassStepEvent::GetAttributes() const {
  return {{"step", Step}, {"game_count", GameCount}, {"day_count", DayCount}, {"kill_count", KillCount}};
}

}  // namespace Palvanteer
