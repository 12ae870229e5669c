/*
 * Builds the table of numbers that the debug panel reads and overwrites. Each source template
 * turns its arguments, such as a member pointer or a getter with its setter, into a static Read
 * and Write, and Tune puts their addresses beside the names that content uses. Nothing in the
 * table holds an object: the hero, item, talent or ability is looked up again on each call, so a
 * change of the selected hero is followed.
 */
#include "debug/tuning_values.h"

#include "engine/math/numbers.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/stat_abilities.h"
#include "hero/run/player_level_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {
namespace {

using Reading = std::optional<float>;

/// A number of the selected hero. Writing it works out the total that it goes into, from the base and the step.
template <float Hero::*Value, float Hero::*Total, float Hero::*Base, float Hero::*Step>
struct OfHero {
  static Reading Read() { return HeroLevelingManager::SelectedHero().*Value; }
  static void Write(float value) {
    // The selected hero supplies only the index; the write goes to the entry in the manager's own
    // collection.
    Hero& hero = HeroLevelingManager::Heroes().at(HeroLevelingManager::SelectedHero().HeroIndex);
    hero.*Value = value;
    // Value is the base or the step itself, so it has to be stored before this line, or the total
    // would come from the old number. With a base of 100, a step of 10 and level 3 the total is
    // 100 + 10 * 3 = 130.
    hero.*Total = engine::Round(hero.*Base + hero.*Step * float(HeroLevelingManager::GetHeroLevel(hero)));
  }
};

// Value should be one of the two members that feed the total. The multiplier serves as an amount
// added per level, not as a factor.
template <float Hero::*Value>
using OfHealth = OfHero<Value, &Hero::HitPoints, &Hero::BaseHitPoints, &Hero::HitPointsMultiplier>;
template <float Hero::*Value>
using OfDamage = OfHero<Value, &Hero::Damage, &Hero::BaseDamage, &Hero::DamageMultiplier>;

// Both the type and the index have to match, and the first such item wins. The result points at
// the item itself, so a write through it changes the item that the inventory lists. Null means
// that there is none.
EquipmentSettings* RangedWeapon(WeaponIndex index) {
  for (const auto& item : InventoryManager::AllEquipment()) {
    if (item->equipmentType == EquipmentType::RangeWeapon && item->weaponIndex == index) return item.Get();
  }
  return nullptr;
}

// Either step can come up empty, the talent or its settings, and both cases end in null, which
// OfSettings reports as an empty reading.
TalentSettings* SettingsOfTalent(TalentType type) {
  const Talent* talent = TalentsManager::GetTalentStatsByType(type);
  return talent ? talent->TalentSettings.Get() : nullptr;
}

/// A field of the settings that `Find` answers for `Key`.
template <auto Find, auto Key, auto Value>
struct OfSettings {
  static Reading Read() { return Find(Key) ? Reading(Find(Key)->*Value) : std::nullopt; }
  // Relies on the caller having seen a reading that is not empty, as the panel's ApplyValue does,
  // because Find's answer is dereferenced directly.
  static void Write(float value) { Find(Key)->*Value = value; }
};

template <WeaponIndex Index, auto Value>
using OfWeapon = OfSettings<&RangedWeapon, Index, Value>;
template <TalentType Type, auto Value>
using OfTalent = OfSettings<&SettingsOfTalent, Type, Value>;

// For numbers reached through static accessors. There is no holder to look up, so the reading is
// never empty.
template <auto Get, auto Set>
struct OfRun {
  static Reading Read() { return Get(); }
  static void Write(float value) { Set(value); }
};

/// A property on the effect template of a kind's first ability.
template <AbilityType Type, class Effect, auto Get, auto Set>
struct OfAbility {
  // Answers a reference to the effect, so that Set changes the template and not a copy. An ability
  // of this type has to exist, since the result is dereferenced at once.
  static Effect& Find() { return AbilitiesManager::GetAbilityByType(Type)->AbilityEffect<Effect>(); }
  static Reading Read() { return (Find().*Get)(); }
  static void Write(float value) { (Find().*Set)(value); }
};

// Read and Write are static, so their addresses fit the plain function pointers of TuningValue and
// the entry can be a constant.
template <class Source>
constexpr TuningValue Tune(std::string_view field, std::string_view action) {
  return {field, action, &Source::Read, &Source::Write};
}

}  // namespace

// The position of an entry is the index that the panel uses for its input and its Apply. Keep the
// number of entries equal to kTuningValueCount: one too many does not compile, but one too few
// does, and leaves a last entry with empty names and null functions.
constinit const std::array<TuningValue, kTuningValueCount> kTuningValues{
    Tune<OfHealth<&Hero::BaseHitPoints>>("characterBaseHPField", "ApplyCharacterBaseHP"),
    Tune<OfHealth<&Hero::HitPointsMultiplier>>("characterHPPerLevelField", "ApplyCharacterHPPerLevel"),
    Tune<OfDamage<&Hero::BaseDamage>>("characterBaseDamageField", "ApplyCharacterBaseDamage"),
    Tune<OfDamage<&Hero::DamageMultiplier>>("characterDamagePerLevelField", "ApplyCharacterDamagePerLevel"),

    Tune<OfWeapon<WeaponIndex::First, &EquipmentSettings::bonusValue>>("rifleBaseDamageField", "ApplyRifleBaseDamage"),
    Tune<OfWeapon<WeaponIndex::First, &EquipmentSettings::attackSpeed>>("rifleBaseAttackSpeedField",
                                                                        "ApplyRifleBaseAttackSpeed"),
    Tune<OfWeapon<WeaponIndex::Second, &EquipmentSettings::bonusValue>>("miniGunBaseDamageField",
                                                                        "ApplyMiniGunBaseDamage"),
    Tune<OfWeapon<WeaponIndex::Second, &EquipmentSettings::attackSpeed>>("miniGunBaseAttackSpeedField",
                                                                         "ApplyMiniGunBaseAttackSpeed"),

    Tune<OfRun<&PlayerLevelManager::BaseCritChance, &PlayerLevelManager::SetBaseCritChance>>("baseCritChanceField",
                                                                                             "ApplyBaseCritChance"),
    Tune<OfRun<&PlayerLevelManager::BaseCritDamage, &PlayerLevelManager::SetBaseCritDamage>>("baseCritMultiplierField",
                                                                                             "ApplyBaseCritMultiplier"),

    Tune<OfTalent<TalentType::Spirit, &TalentSettings::startTalentValue>>("baseHealPerHeartField",
                                                                          "ApplyBaseHealPerHeart"),
    Tune<OfTalent<TalentType::Spirit, &TalentSettings::upgradeStep>>("baseHealPerHeartStepField",
                                                                     "ApplyBaseHealPerHeartStep"),
    Tune<OfTalent<TalentType::Regeneration, &TalentSettings::startTalentValue>>("baseHealingPerLevelUpField",
                                                                                "ApplyBaseHealingPerLevelUp"),
    Tune<OfTalent<TalentType::Regeneration, &TalentSettings::upgradeStep>>("baseHealingPerLevelUpStepField",
                                                                           "ApplyBaseHealingPerLevelUpStep"),

    Tune<OfAbility<AbilityType::HpUp, HpUp, &HpUp::HealValue, &HpUp::SetHealValue>>("hpIncreaseField",
                                                                                    "ApplyHpIncrease"),
    Tune<OfAbility<AbilityType::DamageUp, DamageUp, &DamageUp::DamageMultiplierPercent,
                   &DamageUp::SetDamageMultiplierPercent>>("damageIncreaseField", "ApplyDamageIncrease"),
    Tune<OfAbility<AbilityType::AttackSpeedUp, AttackSpeedUp, &AttackSpeedUp::AttackSpeedMultiplierPercent,
                   &AttackSpeedUp::SetAttackSpeedMultiplierPercent>>("attackSpeedIncreaseField",
                                                                     "ApplyAttackSpeedIncrease"),
    Tune<OfAbility<AbilityType::CritChanceUp, CritUp, &CritUp::CritChanceIncreaseValue,
                   &CritUp::SetCritChanceIncreaseValue>>("critChanceIncreaseField", "ApplyCritChanceIncrease"),
    Tune<OfAbility<AbilityType::CritChanceUp, CritUp, &CritUp::CritIncreaseValue, &CritUp::SetCritIncreaseValue>>(
        "critDamageIncreaseField", "ApplyCritDamageIncrease"),
};

}  // namespace Scripts
