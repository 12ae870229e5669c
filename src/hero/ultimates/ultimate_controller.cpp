/*
 * Gathers charge from events, allows a cast when the bar is full, and runs the ultimate for a set
 * time. Gains go through SetCharge and then DetectUltiBarStatus, which decides whether a cast is
 * possible. UseUltimate marks the ultimate as running, calls onUltimateStart and starts a routine
 * that empties the charge and counts down. The end of the countdown, the hero's death and a change
 * to LevelComplete or PreGame all meet in SwitchOff, which calls disableUltimate. The bar has two
 * uses: the charge between casts, the time left during one.
 */
#include "hero/ultimates/ultimate_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "framework/global_context.h"
#include "hero/camera/shake_camera_event.h"
#include "hero/choices/choice_events.h"
#include "hero/controller/player_controller.h"
#include "hero/joystick/joystick_events.h"
#include "hero/ultimates/ultimate_events.h"
#include "world/enemies/enemy_manager.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

using Brimsel::FlightColumnKeys;
using Brimsel::GlobalContext;

constexpr float kTutorialFill = 0.95f;
constexpr float kVolume = 0.5f;
/// The charge is a share of the cooldown, so a cooldown of no time has none.
constexpr Brimsel::FlightRange<float> kCooldowns{0.01f, Brimsel::FlightRanges::SECONDS.highest};

}  // namespace

void UltimateController::Describe(engine::Fields& fields) {
  fields("ultimateActivationSound", ultimateActivationSound);
  fields("ultimateReadySound", ultimateReadySound);
  fields.Required("ultProgressBar", ultProgressBar);
  fields.Required("firstNamePart", firstNamePart);
  fields.Required("secondNamePart", secondNamePart);
  fields("textColor", textColor);
  fields("cooldownTime", cooldownTime);
  fields("durationTime", durationTime);
  fields.Required("ultimatePreReadyEffect", ultimatePreReadyEffect);
  fields.Required("ultimateReadyEffect", ultimateReadyEffect);
  fields.Required("ultimateApplyEffect", ultimateApplyEffect);
}

void UltimateController::OnCreate() {
  const auto endWithRoom = [this](const GameStateChangeEvent& event) {
    if (event.GameState != GameState::LevelComplete && event.GameState != GameState::PreGame) return;
    // Death clears canApplyUltimate but keeps the charge, so a bar that was full can be cast again
    // from here.
    DetectUltiBarStatus();
    SwitchOff();
  };
  PubSubManager::RegisterListener<IncreaseUltimateProgressEvent>(
      {this, [this](const auto& event) { IncreaseUltimateProgress(event.IncreaseUltimateProgressValue); }}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, endWithRoom}, true);
  PubSubManager::RegisterListener<OnInputStart>({this, &UltimateController::EndUltimate}, true);
  PubSubManager::RegisterListener<OnInputEnd>({this, &UltimateController::StartUltimate}, true);
  PubSubManager::RegisterListener<GetUltyForTutorialEvent>({this, &UltimateController::GetUltimate}, true);
  PubSubManager::RegisterListener<CastUltimateEvent>({this, &UltimateController::UseUltimate}, true);

  ShowFill(0);
  cooldownTimeValue = cooldownTime;
  showEffectByChargeRate = GlobalContext::Flight().GetFlightValue(
      Brimsel::FlightTableKeys::GAME_CONFIG, FlightColumnKeys::SHOW_EFFECT_BY_CHARGE_RATE,
      FlightColumnKeys::CONFIG_VALUE, 0.0f, Brimsel::FlightRanges::CHANCE);

  playerController = Owner().Require<PlayerController>();
  playerController->onDie.Add(this, [this] {
    canApplyUltimate = false;
    SwitchOff();
  });
}

void UltimateController::ReadCooldown(const std::string& row) {
  cooldownTimeValue = GlobalContext::Flight().GetFlightValue("CooldownConfig", row, "CooldownAmountInSeconds",
                                                             cooldownTime, kCooldowns);
}

// SetCharge reports only changes, so the starting value is sent here.
void UltimateController::OnStart() { PubSubManager::Publish(UpdatePlayerUltimateProgressEvent{Charge()}); }

// The clamp gives exactly 1 for a full or overfull bar, such as 63 of 60, which lets
// DetectUltiBarStatus compare with ==.
float UltimateController::Charge() const { return std::clamp(currentCooldownTime / cooldownTimeValue, 0.0f, 1.0f); }

// The stored charge may pass the full mark, but listeners hear only of a changed share: going from
// 60 to 63 of 60 publishes nothing.
void UltimateController::SetCharge(float value) {
  const float before = Charge();
  currentCooldownTime = value;
  ShowFill(Charge());
  if (Charge() != before) PubSubManager::Publish(UpdatePlayerUltimateProgressEvent{Charge()});
}

// A fill of 0.25 gives a cutoff of 0.75, so a fuller bar has a lower cutoff.
void UltimateController::ShowFill(float fill) { ultProgressBar->SetAlphaCutoff(1 - fill); }

void UltimateController::IncreaseUltimateProgress(float value) {
  // The bar shows the time left meanwhile; a gain would draw over it and turn off the apply
  // effect.
  if (isUltimate) return;
  SetCharge(currentCooldownTime + value);
  DetectUltiBarStatus();
}

void UltimateController::DetectUltiBarStatus() {
  canApplyUltimate = Charge() == 1;
  // The flag stays set until a cast, so the sound and the hint come once per full charge, however
  // often this runs.
  if (canApplyUltimate && !std::exchange(hasShowUltimateHint, true)) {
    AudioManager::PlaySfx(ultimateReadySound, kVolume);
    PubSubManager::Publish(ShowNotificationEvent{"Ultimate ready", "Tap twice to activate Ultimate"});
  }
  ultimatePreReadyEffect->SetActive(Charge() >= showEffectByChargeRate);
  ultimateReadyEffect->SetActive(canApplyUltimate);
  ultimateApplyEffect->SetActive(false);
}

// With a cooldown of 60 this sets the charge to 57, so 3 more fill the bar.
void UltimateController::GetUltimate() { SetCharge(cooldownTimeValue * kTutorialFill); }

void UltimateController::UseUltimate() {
  if (!EnemyManager::IsAnyEnemy() || playerController->IsDead() || !canApplyUltimate) return;
  ultimatePreReadyEffect->SetActive(false);
  ultimateReadyEffect->SetActive(false);
  ultimateApplyEffect->SetActive(true);
  hasShowUltimateHint = false;
  canApplyUltimate = false;
  // Set before the hook and the routine, so that whatever they call finds IsUltimate true.
  isUltimate = true;

  PubSubManager::Publish<UltimateBlinkScreenEvent>();
  PubSubManager::Publish(OnUltimateUseEvent{firstNamePart, secondNamePart, textColor});
  onUltimateStart();
  ultimateEffect = StartRoutine(UltimateEffect());
}

engine::Routine UltimateController::UltimateEffect() {
  AudioManager::PlaySfx(ultimateActivationSound, kVolume);
  SetCharge(0);
  PubSubManager::Publish<ShakeCameraEvent>();
  // Only the picture of the bar runs down here, as the charge is already 0. Of 3 seconds, 1.5 left
  // shows half a bar.
  for (float secondsLeft = durationTime; secondsLeft > 0;) {
    secondsLeft -= engine::Time::Delta();
    ShowFill(secondsLeft / durationTime);
    co_await engine::NextFrame{};
  }
  SwitchOff();
}

void UltimateController::SwitchOff() {
  ultimateEffect.Stop();
  // Cleared before disableUltimate is called, since BulletTimeUltimate gives the hero's ordinary
  // shots back only if IsUltimate is false by then.
  isUltimate = false;
  ShowFill(Charge());
  ultimateApplyEffect->SetActive(false);
  disableUltimate();
}

}  // namespace Scripts
