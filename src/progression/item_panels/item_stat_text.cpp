/*
 * Builds an item's description by choosing a format string for each part and filling in the
 * number. The stat comes first, a chest plate's protection second and the extra bonuses last. The
 * parts bring their own newlines, and the final one is cut off at the end.
 */
#include "progression/item_panels/item_stat_text.h"

#include <fmt/core.h>

#include "engine/math/numbers.h"

namespace Scripts {
namespace {

using enum EquipmentBonusType;

const char* RingFormat(RingDamageType target) {
  switch (target) {
    case RingDamageType::All: return "Increase damage to mobs + {0}";
    case RingDamageType::Ground: return "Increases damage to ground units + {0}";
    case RingDamageType::Melee: return "Increases damage to melee units + {0}";
    case RingDamageType::Flying: return "Increases damage to flying units + {0}";
    case RingDamageType::Ranged: return "Increases damage to ranged units + {0}";
    case RingDamageType::Boss: return "Increase damage to bosses + {0}";
  }
  // Covers a value that has no case. Without a default label the compiler can warn when a new
  // enumerator is left out.
  return "";
}

const char* StatFormat(const EquipmentSettings& definition) {
  switch (definition.bonusType) {
    case Damage: return "Attack + {0}";
    case Health: return "Health + {0}";
    case CritChance: return "Critical Chance + {0}%";
    case AttackSpeed: return "Attack Speed + {0}";
    case BulletSpeed: return "Bullet Speed + {0}";
    case KnockBack: return "Knock back + {0}";
    case Dodge: return "Dodge + {0}%";
    case GenernalResistence: return "Damage Resistence + {0}%";
    case ProjectileResistence: return "Projectile Resistence + {0}%";
    case CollisionResistence: return "Collision Resistence + {0}%";
    case HealingBonus: return "Healing + {0}%";
    case RingDamage: return RingFormat(definition.ringDamageType);
  }
  return "";
}

// The newline is part of the format, so a type that gives no protection adds nothing, not even a
// blank line.
const char* ProtectionFormat(EquipmentBonusType type) {
  switch (type) {
    case Dodge: return "{0}% dodge rate\n";
    case GenernalResistence: return "{0}% damage resistance\n";
    case ProjectileResistence: return "{0}% projectile resistance\n";
    case CollisionResistence: return "{0}% collision resistance\n";
    default: return "";
  }
}

}  // namespace

std::string ItemStatText(const ItemReviewData& item) {
  const EquipmentSettings& definition = *item.EquipmentSettings;
  // The format is picked at run time, so fmt cannot check it while compiling: a placeholder beyond
  // {0} would throw here.
  std::string text = fmt::format(fmt::runtime(StatFormat(definition)), item.Stat()) + "\n";
  if (definition.equipmentType == EquipmentType::ChestPlate) {
    text += fmt::format(fmt::runtime(ProtectionFormat(definition.secondBonusType)),
                        engine::ToText(definition.secondBonusValue));
  }
  text += BonusLines(item.ItemBonuses);
  // The stat line added a newline, so the text is not empty here. A damage stat of 12 without
  // bonuses ends as "Attack + 12".
  text.pop_back();
  return text;
}

}  // namespace Scripts
