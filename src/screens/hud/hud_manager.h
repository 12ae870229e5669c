#pragma once

#include <deque>
#include <string>

#include "core/game_state/game_state.h"
#include "engine/scene/component.h"
#include "hero/choices/choice_events.h"
#include "screens/hud/collected_items.h"
#include "world/locations/room_type.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

class AbilityDescription;

/// A toast that waits for its turn.
struct AppliedAbilityData {
  std::string AbilityName;
  std::string AbilityDescription;
};

/// The display of a run. It shows the bar that suits the room, the coins and the toasts, blinks between rooms, keeps
/// the run's drops, and answers the hero's fall with the revive offer or the results.
class HUDManager : public engine::Component {
 public:
  void OpenPausePanel();
  /// Flips whether the pause button and the joystick are drawn.
  void DisableEnableImages();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void OnGameStateChange(const GameStateChangeEvent& event);
  void SetUIState(RoomType roomType);
  void RefreshCurrency();
  template <class Event>
  void StoreCollected(const Event& event) {
    storedItems.StoredItems->push_back(event.itemData);
  }

  void DoBlinkScreen();
  void ChangeRoom();
  void DoUltimateBlinkScreen();
  void EndFade();
  engine::Routine FadeIn();

  void OnPlayerLevelUp();
  engine::Routine HandOverLevelUp();

  void ShowAbilityDescription(const ShowNotificationEvent& event);
  engine::Routine DisplayDescription();
  engine::Routine HideDescription();

  engine::Ref<engine::Object> bossHealthBar;
  engine::Ref<engine::Object> playerExperienceBar;
  engine::Ref<engine::Text> currencyAmountText;
  engine::Ref<AbilityDescription> abilityDescription;
  engine::Ref<engine::Image> blinkingScreen;
  engine::Ref<engine::Image> pauseButtonImage;
  engine::Ref<engine::Image> joystickMainImage;
  engine::Ref<engine::Image> joystickBgImage;

  CollectedItems storedItems;
  std::deque<AppliedAbilityData> showDescriptionList;
  bool isChangingRoom = false;
};

}  // namespace Scripts
