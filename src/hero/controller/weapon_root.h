#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Fields;
}

namespace Scripts {

class EquipmentSettings;
enum class EquipmentType;
enum class WeaponIndex;

/// One weapon's model under a hero's figure, which shows only while that weapon is equipped.
struct WeaponRoot {
  WeaponIndex weaponIndex{};
  EquipmentType weaponType{};
  engine::Ref<engine::Object> weaponObject;

  void Describe(engine::Fields& fields);

  /// Shows the first model that stands for `weapon` and hides all others. Null when none does.
  static engine::Object* ShowOnly(const std::vector<WeaponRoot>& roots, const EquipmentSettings& weapon);
};

}  // namespace Scripts
