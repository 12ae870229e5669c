/*
 * Gives the table and column names that reads of the configuration pass as text. A lookup compares
 * the text exactly, letter case included, so a changed string finds nothing and the reader gets
 * its default, with an error logged. The identifiers can be renamed freely, the strings only
 * together with the data.
 */
#pragma once

// The names of the configuration's tables and columns, spelled as the service spells them.
namespace Brimsel {

/// The framework's own settings are rows of these tables, under `FlightColumns::VALUE`.
struct FlightTables {
  // The table that `FlightHelper::GetSetting` reads; the setting's name is the row key.
  static constexpr char GAME_CONFIG[] = "GameConfig";
  static constexpr char ENABLE_FEATURES[] = "EnableFeatures";
};

struct FlightColumns {
  // The one column that `GetSetting` reads from a row.
  static constexpr char VALUE[] = "value";
};

struct FlightTableKeys {
  static constexpr char ABILITYARRAY_LEVELUP[] = "AbilityArrayLevelUp";
  static constexpr char MONSTER_ARRAY[] = "MonsterArray";
  static constexpr char WORLD_CONFIG[] = "WorldConfig";
  static constexpr char NEW_MONSTER_STATS[] = "NewMonsterStats";
  static constexpr char DIFFICULTY_SETTING[] = "DifficultySetting";
  static constexpr char TALENT_PATH[] = "TalentPath";
  static constexpr char LOOT_TABLE[] = "LootTable";
  // The same text as `FlightTables::GAME_CONFIG`; the two must change together.
  static constexpr char GAME_CONFIG[] = "GameConfig";
};

struct FlightColumnKeys {
  // Starts with the prefix by which the parser knows a primary key. In a table keyed by it, the
  // value is held in `FlightRowData::Key` and not in `Data`, so reading this column by name gives
  // the default.
  static constexpr char PK_ID[] = "pk_Id";
  static constexpr char RANDOMARRAY1[] = "RandomArray1";
  static constexpr char RANDOMARRAY2[] = "RandomArray2";
  static constexpr char RANDOMARRAY3[] = "RandomArray3";
  static constexpr char WORLD[] = "World";
  static constexpr char LEVEL[] = "Level";
  static constexpr char ROOM[] = "Room";
  static constexpr char WAVES[] = "Waves";
  static constexpr char MONSTERSARRAY[] = "Monster_Array";
  static constexpr char IDLE_TIME[] = "IdleTime";
  static constexpr char MONSTER_NAME[] = "Monster_Name";
  static constexpr char BASE_ATTACK_DAMAGE[] = "BaseAttackDamage";
  static constexpr char BASE_CONTACT_DAMAGE[] = "BaseContactDamage";
  static constexpr char ATTACK_DISTNCE[] = "AttackDistance";
  static constexpr char MOVEMENT_SPEED[] = "MovemetSpeed";
  static constexpr char MOVEMENT_TIME[] = "MovementTime";
  static constexpr char HP_MULTIPULIER[] = "HPMultiplier";
  static constexpr char HP_MULTIPULER_ROOMSTEP[] = "HPMultiplierRoomStep";
  static constexpr char ATTACK_MULTIPULIER[] = "AttackMultiplier";
  static constexpr char ATTACK_MULTIPULAR_ROOMSTEP[] = "AttackMultiplierRoomStep";
  static constexpr char CONTACT_MULTIPULAR[] = "ContactMultiplier";
  static constexpr char CONTACT_MULTIPULAR_ROOMSTEP[] = "ContactMultiplierRoomStep";
  static constexpr char ENEMY_DAMAGE_REDUCTION[] = "EnemyDamageReduction";
  static constexpr char INTERNAL_MULTIPLIER[] = "InternalMultiplier";
  static constexpr char DIFFICULTY_TYPE[] = "DifficultyType";
  // Another column than `ATTACK_MULTIPULIER`: the two strings differ in spelling, and one does not
  // find the other's cell.
  static constexpr char DIFFICULTY_ATK_MULTIPULIER[] = "AttackMultipulier";
  static constexpr char DIFFICULTY_HP_MULTIPULIER[] = "HealthMultipulier";
  static constexpr char WORLD_INDEX[] = "WorldIndex";
  static constexpr char TALENT[] = "Talent";
  static constexpr char STAT_MULTIPULIER[] = "StatMultiplier";
  static constexpr char COINS[] = "Coins";
  static constexpr char SHOW_EFFECT_BY_CHARGE_RATE[] = "showEffectByChargeRate";
  // Not the column of the framework's settings, which is `FlightColumns::VALUE`.
  static constexpr char CONFIG_VALUE[] = "ConfigValue";
};

}  // namespace Brimsel
