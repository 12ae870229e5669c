#pragma once

#include <vector>

#include "core/game_state/game_state_manager.h"
#include "engine/assets/template.h"
#include "engine/audio/sound.h"
#include "engine/math/curve.h"
#include "engine/render/world_text.h"
#include "engine/scene/listener.h"
#include "hero/drops/text_color_preset.h"

namespace Scripts {

class DroppedText;
struct DropBadgesEvent;
struct DropHearthObjectEvent;
struct DropScrollEvent;
struct DropTextEvent;
struct DropUltimateObjectEvent;
struct DropWeaponEvent;
struct ForceCollectExperience;
struct GetPlayerTransform;
struct SetEnemyHealthBar;

/// Turns what happens to enemies into things on the floor, and those things back into rewards.
///
/// Hearts and charge cells fly to the hero soon after they land. Orbs lie until the room is cleared, and then share its
/// experience. Items look after themselves once thrown (see `DropObject`). It also shows the floating numbers, and
/// gives each new enemy its health bar and its target.
class DropManagerBehaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// To be called before the run's first enemy is made.
  void SetPlayerObject(engine::Object& player) { playerTransform = player; }
  engine::Vec3 PlayerPosition() const { return playerTransform->Position(); }

  /// Throws three orbs for each whole unit of `multiplier`.
  void DropExperience(const engine::Vec3& position, float multiplier);
  /// For an orb that has reached the hero.
  void RemoveFromListExperience(engine::Object& experienceObject);

 private:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  void OnCreate() override;
  void OnGameStateChange(const GameStateChangeEvent& event);
  void Purge();

  void SpawnEnemyHealthBar(const SetEnemyHealthBar& event);
  void ReturnPlayerTransform(const GetPlayerTransform& event);

  void DropWeapon(const DropWeaponEvent& event);
  void DropScroll(const DropScrollEvent& event);
  void DropBadges(const DropBadgesEvent& event);

  void DropHearth(const DropHearthObjectEvent& event);
  void DropUltimateObject(const DropUltimateObjectEvent& event);
  /// Throws something that flies to the hero by itself, and is listed in `list` until it calls `onArrival`.
  void DropHoming(const engine::Template& source, const engine::Vec3& position, Objects& list,
                  engine::Listener<> onArrival);
  engine::Routine FlyHome(engine::Ref<engine::Object> drop, Objects* list, engine::Listener<> onArrival);

  // In drop_manager_experience.cpp.
  void ForceCollect(const ForceCollectExperience& data);
  void OnCollectExperience();
  engine::Routine WaitToCollect();
  engine::Routine CollectExperience();
  engine::Routine Collect(engine::Ref<engine::Object> experienceObject);
  engine::Routine PlayCollectExperienceSound();

  // In drop_manager_texts.cpp.
  void DropText(const DropTextEvent& data);
  engine::Routine TextEffectRoutine(engine::Ref<engine::Object> dropTextObject);
  /// How far sideways and up (or, where there is no room up, down) of its path's start a new number begins, so that
  /// it stays clear of the numbers standing over the same target and can rise a while below the ceiling: the nearest
  /// such place, in world units.
  engine::Vec2 PlaceApart(const DroppedText& number, const std::vector<DroppedText*>& standing) const;
  /// The most that a number of that age is yet to be scaled by.
  float GreatestScale(float time) const;

  engine::Ref<engine::Template> experienceObjectTemplate;
  engine::Ref<engine::Sound> coinsDropSound;
  engine::Ref<engine::Sound> coinsCollectSound;
  engine::Ref<engine::Template> weaponTemplate;
  engine::Ref<engine::Template> scrollTemplate;
  engine::Ref<engine::Template> badgesTemplate;
  engine::Ref<engine::Template> ultimateObjectTemplate;
  engine::Ref<engine::Template> hearthObjectTemplate;
  engine::Ref<engine::Template> enemyHealthBarTemplate;
  float chargeCellDropCount = 5;

  engine::Ref<engine::Template> textObjectTemplate;
  engine::Curve textAlphaAnimationCurve;
  engine::Curve textSizeAnimationCurve;
  float textAnimationDuration = 1;
  /// Only its y counts.
  engine::Vec3 textMoveSpeed;
  /// The share of the screen's height, at its top, that numbers keep out of: the display of the run lies there.
  float textCeiling = 0;
  std::vector<TextColorPreset> textPresetList;
  /// The number of the room, on the wall, which floating numbers keep below; found with the room.
  engine::Ref<engine::WorldText> roomNumber;

  engine::Ref<engine::Object> playerTransform;
  Objects droppedExperienceObjects;
  Objects droppedHearthObjects;
  Objects droppedUltimateObjects;
  Objects droppedTextObjects;
  int weaponDropPerGame = 0;
  bool canPlaySound = true;
};

}  // namespace Scripts
