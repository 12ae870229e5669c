/*
 * Arms and disarms a hero's figure by switching its weapon objects on and off and telling the
 * animator which ranged weapon is held.
 */
#include "progression/equipment_screen/character_preview_object.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Scripts {

constexpr char kWeaponParameter[] = "WeaponTypeIndex";

void CharacterPreviewObject::Describe(engine::Fields& fields) {
  fields.Required("heroSettings", heroSettings);
  fields.Required("weaponRootsList", weaponRootsList);
  fields.Required("heroAnimator", heroAnimator);
}

void CharacterPreviewObject::DisableAll() {
  for (const WeaponRoot& root : weaponRootsList) root.weaponObject->SetActive(false);
  heroAnimator->SetInteger(kWeaponParameter, 0);
}

void CharacterPreviewObject::SetWeapons(const EquipmentSettings& melee, const EquipmentSettings& range) {
  engine::Object* blade = WeaponRoot::ShowOnly(weaponRootsList, melee);
  WeaponRoot::ShowOnly(weaponRootsList, range);
  // Comes after both `ShowOnly` calls, so that the melee object ends up visible whatever the
  // second call did to the same list.
  if (blade) blade->SetActive(true);
  heroAnimator->SetInteger(kWeaponParameter, int(range.weaponIndex));
}

}  // namespace Scripts
