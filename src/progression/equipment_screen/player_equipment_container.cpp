/*
 * Runs the hero's equipment page: the two stat texts, the worn slots, and a stage of hero figures
 * seen by a camera. Events for equipment and talents lead to `UpdatePlayerStats`, which also
 * refreshes the slots and the figures' weapons. Events for heroes move the camera, and returning
 * to the selected hero does both.
 */
#include "progression/equipment_screen/player_equipment_container.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/hero_screens/hero_screen_events.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talent.h"

namespace Scripts {

constexpr float kEquipVolume = 0.5f;

void PlayerEquipmentContainer::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("currentPlayerHpText", currentPlayerHpText);
  fields.Required("currentPlayerRangeDamageText", currentPlayerRangeDamageText);
  fields.Required("equipmentSlotList", equipmentSlotList);
  fields.Required("heroes", heroes);
  fields("onItemEquipClip", onItemEquipClip);
  fields.Required("cameraTransform", cameraTransform);
  fields.Required("heroesPreview", heroesPreview);
  fields.Action("ShowCharacterLevelingPanel", this, &PlayerEquipmentContainer::ShowCharacterLevelingPanel);
}

void PlayerEquipmentContainer::OnCreate() {
  PubSubManager::RegisterListener<ChangeEquipmentEvent>({this, [this](const auto&) { ChangeEquipment(); }}, true);
  PubSubManager::RegisterListener<TalentWasUpdatedEvent>({this, [this](const auto&) { UpdatePlayerStats(); }}, true);
  PubSubManager::RegisterListener<OnHeroSlotClickEvent>({this, [this](const auto& data) { MoveCameraTo(data.Hero); }},
                                                        true);
  PubSubManager::RegisterListener<ReturnToSelectedEvent>({this, &PlayerEquipmentContainer::ReturnToSelected}, true);
  PubSubManager::RegisterListener<HeroChangeEvent>({this, &PlayerEquipmentContainer::OnHeroChange}, true);
}

void PlayerEquipmentContainer::SetPanel(const std::any& subData) {
  // Tells the inventory that its items were seen as soon as the panel is set up.
  InventoryManager::ItemsWereSeen();
  UIPanel::SetPanel(subData);
}

void PlayerEquipmentContainer::OnEnable() {
  // Another hero may have been looked at before, so the camera and the numbers are brought up to
  // date before the stage is shown.
  ReturnToSelected();
  heroesPreview->SetActive(true);
}

void PlayerEquipmentContainer::OnDisable() { heroesPreview->SetActive(false); }

void PlayerEquipmentContainer::ShowCharacterLevelingPanel() {
  PubSubManager::Publish(ShowPanelEvent{PanelsType::CharacterLevelingPanel});
  // The figures stay empty-handed until `UpdateEquipment` next runs, for example through
  // `ReturnToSelected`.
  for (const auto& figure : heroes) figure->DisableAll();
  PubSubManager::Publish(UpdateCharactersPanel{});
}

void PlayerEquipmentContainer::ChangeEquipment() {
  // Only a change of equipment plays the clip; a talent update goes straight to
  // `UpdatePlayerStats`.
  AudioManager::PlaySfx(onItemEquipClip, kEquipVolume);
  UpdatePlayerStats();
}

void PlayerEquipmentContainer::OnHeroChange() { MoveCameraTo(HeroLevelingManager::SelectedHero()); }

void PlayerEquipmentContainer::ReturnToSelected() {
  OnHeroChange();
  UpdatePlayerStats();
}

void PlayerEquipmentContainer::UpdatePlayerStats() {
  const float damage = HeroLevelingManager::HeroDamage() + InventoryManager::GetAllEquippedItemAttack();
  const float health = HeroLevelingManager::HeroHitPoints() + InventoryManager::GetAllEquippedItemHealth();
  // The sum is rounded, not its parts: 10.4 from the hero and 5.4 from the items make 15.8 and
  // show 16, where rounded parts would give 15.
  currentPlayerRangeDamageText->SetText(std::to_string(engine::RoundToInt(damage)));
  currentPlayerHpText->SetText(std::to_string(engine::RoundToInt(health)));
  UpdateEquipment();
}

void PlayerEquipmentContainer::UpdateEquipment() {
  for (const auto& slot : equipmentSlotList) slot->ShowWornItem();
  const ItemReviewData melee = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::MeleeWeapon);
  const ItemReviewData range = InventoryManager::GetLastEquippedItemByItemType(EquipmentType::RangeWeapon);
  // All figures are armed, not just the selected one, so the camera can move to another without a
  // further update. Both settings are dereferenced, so a melee and a ranged weapon have to be worn
  // whenever this runs.
  for (const auto& figure : heroes) figure->SetWeapons(*melee.EquipmentSettings, *range.EquipmentSettings);
}

// Finds the figure by the hero's name and slides the camera sideways to it.
void PlayerEquipmentContainer::MoveCameraTo(const Hero& hero) {
  const auto figure =
      std::ranges::find_if(heroes, [&](const auto& each) { return each->HeroSettings().name == hero.Name; });
  // A hero without a figure leaves the camera where it is.
  if (figure == heroes.end()) return;
  engine::Vec3 position = cameraTransform->Position();
  // Only x is taken over, so the camera keeps its height and its distance from the stage.
  position.x = (*figure)->Owner().Position().x;
  cameraTransform->SetPosition(position);
}

}  // namespace Scripts
