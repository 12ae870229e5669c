/*
 * Runs the in-run display from the events registered in `OnCreate`. Game state changes switch the
 * bars and open the revive and lose panels, while routines hand over level-ups and work through a
 * queue of toasts. The opening, the room change and the ultimate flash share one white overlay,
 * `blinkingScreen`, and `isChangingRoom` lets only one room change run at a time.
 */
#include "screens/hud/hud_manager.h"

#include "core/currency/game_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/load_next_room_event.h"
#include "core/ui/panel_events.h"
#include "core/ui/ui_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hero/drops/drop_events.h"
#include "hero/run/player_level_manager.h"
#include "hero/ultimates/ultimate_events.h"
#include "screens/hud/ability_description.h"
#include "screens/hud/player_level_display.h"
#include "world/locations/location_manager.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

constexpr float kBlinkSeconds = 0.15f;
constexpr float kBlinkHoldSeconds = 0.1f;
constexpr float kFlashSeconds = 0.1f;
constexpr int kOpeningHoldFrames = 3;
constexpr float kOpeningSeconds = 0.2f;
constexpr float kLevelUpDelay = 0.5f;
constexpr float kToastSeconds = 1.5f;

// Unscaled, so that a fade also finishes while the game's time is stopped.
engine::Tween Fade(engine::Image& overlay, float alpha, float seconds) {
  return engine::Tween::To(overlay, &engine::Image::Alpha, &engine::Image::SetAlpha, alpha, seconds).Unscaled();
}

bool IsRunGoingOn() {
  const GameState state = GameStateManager::CurrentState();
  return state == GameState::PreGame || state == GameState::Game || state == GameState::LevelComplete;
}

}  // namespace

void HUDManager::OpenPausePanel() { PubSubManager::Publish(ShowPanelEvent{PanelsType::Pause, {}}); }

void HUDManager::DisableEnableImages() {
  // Each image flips its own state, so a second call undoes the first.
  for (const auto& image : {pauseButtonImage, joystickBgImage, joystickMainImage}) {
    image->SetEnabled(!image->IsEnabled());
  }
}

void HUDManager::Describe(engine::Fields& fields) {
  fields.Required("bossHealthBar", bossHealthBar);
  fields.Required("playerExperienceBar", playerExperienceBar);
  fields.Required("currencyAmountText", currencyAmountText);
  fields.Required("abilityDescription", abilityDescription);
  fields.Required("blinkingScreen", blinkingScreen);
  fields.Required("pauseButtonImage", pauseButtonImage);
  fields.Required("joystickMainImage", joystickMainImage);
  fields.Required("joystickBgImage", joystickBgImage);
  fields.Action("OpenPausePanel", this, &HUDManager::OpenPausePanel);
  fields.Action("DisableEnableImages", this, &HUDManager::DisableEnableImages);
}

void HUDManager::OnCreate() {
  PubSubManager::RegisterListener<SessionCurrencyAmountChangeEvent>({this, [this](auto&) { RefreshCurrency(); }}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &HUDManager::OnGameStateChange}, true);
  PubSubManager::RegisterListener<CollectWeaponEvent>({this, &HUDManager::StoreCollected<CollectWeaponEvent>}, true);
  PubSubManager::RegisterListener<CollectScrollEvent>({this, &HUDManager::StoreCollected<CollectScrollEvent>}, true);
  PubSubManager::RegisterListener<CollectBadgesEvent>({this, &HUDManager::StoreCollected<CollectBadgesEvent>}, true);
  PubSubManager::RegisterListener<ShowNotificationEvent>({this, &HUDManager::ShowAbilityDescription}, true);
  PubSubManager::RegisterListener<BlinkScreenEvent>({this, &HUDManager::DoBlinkScreen}, true);
  PubSubManager::RegisterListener<UltimateBlinkScreenEvent>({this, &HUDManager::DoUltimateBlinkScreen}, true);
  PubSubManager::RegisterListener<ShowLevelUpPanel>({this, &HUDManager::OnPlayerLevelUp}, true);
  SetUIState(RoomType::Default);
}

void HUDManager::OnEnable() {
  RefreshCurrency();
  // A fade left from earlier would go on changing the overlay while the opening uses it. The flag
  // below is cleared by hand, so that a room change cut short does not block the next one.
  engine::Tween::KillAll(*blinkingScreen);
  isChangingRoom = false;
  blinkingScreen->SetColor(engine::kWhite);
  // The room comes in behind the white, which gives the display those frames to make it ready.
  engine::Graphics::ExpectWorldSoon();
  // `DisplayDescription` waits until the toast is inactive, so one left showing would hold up the
  // queue.
  abilityDescription->Owner().SetActive(false);
  StartRoutine(FadeIn());
}

void HUDManager::OnGameStateChange(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    case GameState::PreGame:
      // The room at index 0 leaves the bars as they are; from index 1 on, the room's type picks
      // them.
      if (LocationManager::CurrentRoomIndex() >= 1) SetUIState(LocationManager::CurrentRoomType());
      break;
    case GameState::LevelComplete: SetUIState(RoomType::Default); break;
    case GameState::PreLevelFailed:
      // With the revive used up, the run goes straight on to `LevelFailed`, whose case below opens
      // the lose panel.
      if (PlayerLevelManager::ReviveWasUsed()) return GameStateManager::SetCurrentState(GameState::LevelFailed);
      PubSubManager::Publish(ShowPanelEvent{PanelsType::RevivePanel, storedItems});
      break;
    case GameState::LevelFailed:
      PubSubManager::Publish(ShowPanelEvent{PanelsType::LocationLosePanel, storedItems});
      break;
    // Empties the list in place. Panels were handed copies that share it, so those are emptied
    // too.
    case GameState::Menu: storedItems.StoredItems->clear(); break;
    default: break;
  }
}

void HUDManager::SetUIState(RoomType roomType) {
  // Exactly one of the two bars is shown: the boss's in a boss room, the experience elsewhere.
  bossHealthBar->SetActive(roomType == RoomType::BossLevel);
  playerExperienceBar->SetActive(roomType != RoomType::BossLevel);
}

void HUDManager::RefreshCurrency() {
  // Cut, not rounded: 12.9 shows as 12, so the display does not promise a coin that is not yet
  // whole.
  currencyAmountText->SetText(std::to_string(engine::TruncateToInt(GameCurrencyManager::SessionCurrencyAmount())));
}

// The run is checked before the flag is set. The other way round, a refused request would leave
// the flag up with no fade to take it down, and later room changes would be blocked.
void HUDManager::DoBlinkScreen() {
  // A second change would put the new room back into `PreGame`, where its enemies cannot die.
  if (!IsRunGoingOn() || std::exchange(isChangingRoom, true)) return;
  // The room is changed only on completion, when the overlay hides the swap.
  Fade(*blinkingScreen, 1, kBlinkSeconds).OnComplete({this, &HUDManager::ChangeRoom});
}

void HUDManager::ChangeRoom() {
  // Starts before the run is checked again, so the white clears and the flag falls even when no
  // room follows. A new change is accepted after the 0.1 second hold and the 0.15 second fade.
  Fade(*blinkingScreen, 0, kBlinkSeconds).SetDelay(kBlinkHoldSeconds).OnComplete({this, [this] {
                                                                                    isChangingRoom = false;
                                                                                    EndFade();
                                                                                  }});
  EndFade();
  // The run may have ended during the 0.15 seconds of fading in, and then no room must be loaded.
  if (!IsRunGoingOn()) return;
  GameStateManager::SetCurrentState(GameState::PreGame);
  PubSubManager::Publish<LoadNextRoomEvent>();
}

void HUDManager::DoUltimateBlinkScreen() {
  // A flash of 0.1 seconds up and 0.1 down, which touches neither the room nor `isChangingRoom`.
  Fade(*blinkingScreen, 1, kFlashSeconds).OnComplete({this, [this] { Fade(*blinkingScreen, 0, kFlashSeconds); }});
}

void HUDManager::EndFade() { blinkingScreen->SetCatchesPointer(false); }

engine::Routine HUDManager::FadeIn() {
  // The hold is counted in frames and not in seconds, so slow frames while the room gets ready
  // make it longer.
  for (int frame = 0; frame < kOpeningHoldFrames; ++frame) co_await engine::NextFrame{};
  Fade(*blinkingScreen, 0, kOpeningSeconds).OnComplete({this, &HUDManager::EndFade});
}

void HUDManager::OnPlayerLevelUp() {
  if (IsLive()) StartRoutine(HandOverLevelUp());
}

// Waits for a moment and then until no panel is enabled, so that the choice of abilities does not
// open on top of another panel.
engine::Routine HUDManager::HandOverLevelUp() {
  co_await engine::Seconds{kLevelUpDelay};
  while (UIManager::IsAnyPanelEnabled()) co_await engine::NextFrame{};
  PlayerLevelDisplay::OpenAbilityChoice();
}

void HUDManager::ShowAbilityDescription(const ShowNotificationEvent& event) {
  // Queued even when the display is not live. The entry then waits until a later notification
  // starts the routine, and is shown before that one.
  showDescriptionList.push_back({event.TipName, event.TipText});
  if (IsLive()) StartRoutine(DisplayDescription());
}

engine::Routine HUDManager::DisplayDescription() {
  while (true) {
    while (abilityDescription->Owner().IsActive()) co_await engine::NextFrame{};
    while (engine::Time::Scale() <= 0) co_await engine::NextFrame{};
    // Checked after the waits, because each notification starts its own copy of this routine, and
    // another copy may have taken the last entry in the meantime.
    if (showDescriptionList.empty()) co_return;
    // A reference into the queue, so the entry may be removed only after its texts have been
    // handed over.
    const AppliedAbilityData& next = showDescriptionList.front();
    abilityDescription->ShowDescription(next.AbilityName, next.AbilityDescription);
    showDescriptionList.pop_front();
    // Hiding runs as a routine of its own, and the loop learns of it by watching whether the toast
    // is still active.
    StartRoutine(HideDescription());
    co_await engine::NextFrame{};
  }
}

engine::Routine HUDManager::HideDescription() {
  // Real time, so a toast already showing goes away even while the game is stopped, whereas the
  // next one waits until time runs again.
  co_await engine::RealSeconds{kToastSeconds};
  abilityDescription->Owner().SetActive(false);
}

}  // namespace Scripts
