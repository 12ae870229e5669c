/*
 * Keeps the scroll counts, each a stored number of its own, and finds the authored entry of a
 * material. One table ties an item type, its scroll material and its storage key together, so a
 * count can be reached from either side. Counts are loaded and saved on each call and not held
 * here, while crystals are passed on to HeroLevelingManager.
 */
#include <algorithm>

#include "engine/storage/save_file.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_state.h"

namespace Scripts {
namespace {

/// The scrolls that level one kind of item, and the key of their stored count.
struct Scrolls {
  EquipmentType kind;
  MaterialType material;
  const char* key;
};

constexpr Scrolls kScrolls[] = {
    {EquipmentType::MeleeWeapon, MaterialType::ScrollsForMeleeWeapon, "MeleeWeaponScrollCount"},
    {EquipmentType::RangeWeapon, MaterialType::ScrollsForRangeWeapon, "RangeWeaponScrollCount"},
    {EquipmentType::ChestPlate, MaterialType::ScrollsForArmor, "ChestPlateScrollCount"},
    {EquipmentType::Ring, MaterialType::ScrollsForRing, "RingScrollCount"},
    {EquipmentType::Amulet, MaterialType::ScrollsForAmulet, "AmuletScrollCount"},
};

template <class Value>
const Scrolls* FindScrolls(Value Scrolls::*field, Value value) {
  const Scrolls* found = std::ranges::find(kScrolls, value, field);
  return found == std::end(kScrolls) ? nullptr : found;
}

int Count(const Scrolls* scrolls) { return scrolls ? engine::SaveFile::LoadCount(scrolls->key) : 0; }

void Add(const Scrolls* scrolls, int count) {
  // A negative count takes scrolls away: 7 stored and -3 added leave 4. Whether enough are there
  // is for the caller to check.
  if (scrolls) engine::SaveFile::Save(scrolls->key, Count(scrolls) + count);
}

}  // namespace

const std::vector<Material>& InventoryManager::MaterialsSettings() {
  return InventoryState::Get().materialsSettings->materials;
}

const Material& InventoryManager::GetMaterialSettings(MaterialType materialType) {
  const auto material = std::ranges::find(MaterialsSettings(), materialType, &Material::materialType);
  // A type that is not listed falls back to the first authored material, so the list must not be
  // empty.
  return material == MaterialsSettings().end() ? MaterialsSettings().at(0) : *material;
}

const Material& InventoryManager::GetMaterialSettingsEquipmentType(EquipmentType equipmentType) {
  const Scrolls* scrolls = FindScrolls(&Scrolls::kind, equipmentType);
  // Amulets have a row for their count, but here they get the first authored material, like a type
  // without a row.
  const bool hasOwn = scrolls && equipmentType != EquipmentType::Amulet;
  return hasOwn ? GetMaterialSettings(scrolls->material) : MaterialsSettings().at(0);
}

void InventoryManager::AddScrollsByType(int scrollsCount, EquipmentType scrollType) {
  Add(FindScrolls(&Scrolls::kind, scrollType), scrollsCount);
}

void InventoryManager::SetScrollCount(int rangeScroll, int meleeScroll) {
  AddScrollsByType(rangeScroll, EquipmentType::RangeWeapon);
  AddScrollsByType(meleeScroll, EquipmentType::MeleeWeapon);
}

void InventoryManager::AddMaterial(MaterialType materialType, int count) {
  // SetCrystals adds to what is there, so both branches treat the count alike.
  if (materialType == MaterialType::Crystals) return HeroLevelingManager::SetCrystals(count);
  Add(FindScrolls(&Scrolls::material, materialType), count);
}

int InventoryManager::GetMaterialsCountEquipmentType(EquipmentType equipmentType) {
  return Count(FindScrolls(&Scrolls::kind, equipmentType));
}

int InventoryManager::GetMaterialsCountMaterialType(MaterialType materialType) {
  if (materialType == MaterialType::Crystals) return HeroLevelingManager::CrystalsCount();
  return Count(FindScrolls(&Scrolls::material, materialType));
}

}  // namespace Scripts
