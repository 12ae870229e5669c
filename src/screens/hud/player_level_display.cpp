/*
 * Shows the run's level and experience as events report them, and turns level-ups into ability
 * choices. Experience changes tween the bar, while a level-up on a live component starts a routine
 * that waits for onCompleteBarAnimation, empties the bar and opens the choice. choicesOwed counts
 * the routines that have not got that far, so that OnDisable can pass their choices on as
 * ShowLevelUpPanel events.
 */
#include "screens/hud/player_level_display.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hero/choices/select_ability_panel_type.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {
namespace {

constexpr float kFillSeconds = 0.25f;
constexpr float kFullBar = 0.999f;
constexpr float kSoundVolume = 0.5f;
constexpr int kFramesBeforeChoice = 4;

}  // namespace

void PlayerLevelDisplay::OpenAbilityChoice() {
  PubSubManager::Publish(
      ShowPanelEvent{PanelsType::ChoseAbilityLevelUp, SetSelectAbilityPanelType{SelectAbilityPanelType::LevelUp, 0}});
}

void PlayerLevelDisplay::Describe(engine::Fields& fields) {
  fields.Required("playerCurrentLevelText", playerCurrentLevelText);
  fields.Required("playerLevelProgressBar", playerLevelProgressBar);
  fields("levelUpEffectSound", levelUpEffectSound);
}

void PlayerLevelDisplay::OnCreate() {
  PubSubManager::RegisterListener<PlayerExperienceChange>({this, &PlayerLevelDisplay::OnPlayerExperienceChange}, true);
  PubSubManager::RegisterListener<PlayerLevelUp>({this, &PlayerLevelDisplay::OnPlayerLevelUp}, true);
  PubSubManager::RegisterListener<PlayerLevelMaxEvent>({this, &PlayerLevelDisplay::OnPlayerLevelMax}, true);
}

void PlayerLevelDisplay::OnStart() {
  onCompleteBarAnimation = true;
  ShowLevel();
  playerLevelProgressBar->SetFill(PlayerLevelManager::CurrentExperienceProgress() /
                                  PlayerLevelManager::RequiredExperience());
}

void PlayerLevelDisplay::OnDisable() {
  // The boss's bar may take this one's place while a choice is on its way, which must not be lost with the routine.
  const int owed = std::exchange(choicesOwed, 0);
  // In any other state the owed choices are dropped; the counter is back at zero either way.
  if (GameStateManager::CurrentState() != GameState::PreGame) return;
  for (int i = 0; i < owed; ++i) PubSubManager::Publish<ShowLevelUpPanel>();
}

void PlayerLevelDisplay::OnPlayerExperienceChange(const PlayerExperienceChange& event) {
  engine::Image& bar = *playerLevelProgressBar;
  // A full bar starts again from empty. Going from 1 to a share of 0.2, the tween would otherwise
  // run backwards.
  if (bar.Fill() > kFullBar) bar.SetFill(0);
  ShowLevel();
  const float share = event.CurrentExperienceValue / event.RequiredExperienceValue;
  engine::Tween::To(bar, &engine::Image::Fill, &engine::Image::SetFill, share, kFillSeconds)
      .OnComplete({this, [this] { onCompleteBarAnimation = true; }});
}

void PlayerLevelDisplay::OnPlayerLevelUp() {
  // The routine is for a live component. Otherwise the bar is reset at once and the choice is left
  // to whoever listens for ShowLevelUpPanel.
  if (IsLive()) {
    StartRoutine(LevelUp());
    return;
  }
  ShowLevel();
  playerLevelProgressBar->SetFill(0);
  onCompleteBarAnimation = true;
  PubSubManager::Publish<ShowLevelUpPanel>();
}

void PlayerLevelDisplay::OnPlayerLevelMax() {
  playerLevelProgressBar->SetFill(1);
  playerCurrentLevelText->SetText("max");
}

engine::Routine PlayerLevelDisplay::LevelUp() {
  ++choicesOwed;
  while (!onCompleteBarAnimation) co_await engine::NextFrame{};
  AudioManager::PlaySfx(levelUpEffectSound, kSoundVolume);
  ShowLevel();
  // Makes a second waiting level-up hold until the next experience tween completes.
  onCompleteBarAnimation = false;
  // A tween still under way would write its own fill over the zero.
  engine::Tween::KillAll(*playerLevelProgressBar);
  playerLevelProgressBar->SetFill(0);
  // The choice stays owed during these four frames, so a disable in between still passes it on.
  for (int frame = 0; frame < kFramesBeforeChoice; ++frame) co_await engine::NextFrame{};
  // Lowered before the panel is asked for: should that disable this component, OnDisable must not
  // count the same choice again.
  --choicesOwed;
  OpenAbilityChoice();
}

// Levels are stored from zero, so a stored 0 is shown as 1.
void PlayerLevelDisplay::ShowLevel() {
  playerCurrentLevelText->SetText(std::to_string(PlayerLevelManager::PlayerCurrentLevel() + 1));
}

}  // namespace Scripts
