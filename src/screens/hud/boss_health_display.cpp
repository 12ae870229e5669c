/*
 * Follows a boss's health through events, draws it as a share of the starting value and publishes
 * the damage as ultimate charge. `SetBossHealthEvent` has to come first, since changes are
 * measured against the value it stores.
 */
#include "screens/hud/boss_health_display.h"

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "hero/ultimates/ultimate_events.h"

namespace Scripts {

constexpr float kChargeOfWholeBoss = 100;

void BossHealthDisplay::Describe(engine::Fields& fields) {
  fields.Required("bossHealthBarFillAmount", bossHealthBarFillAmount);
}

void BossHealthDisplay::OnCreate() {
  PubSubManager::RegisterListener<SetBossHealthEvent>({this, &BossHealthDisplay::SetHealthDisplayValue}, true);
  PubSubManager::RegisterListener<BossHealthChangeEvent>({this, &BossHealthDisplay::ChangeHealthValue}, true);
}

void BossHealthDisplay::SetHealthDisplayValue(const SetBossHealthEvent& event) {
  // Once the state is `Game`, a new value is ignored and the bar keeps its full mark.
  if (GameStateManager::CurrentState() == GameState::Game) return;
  startBossHealth = currentBossHealth = event.BossHealth;
  RefreshBar();
}

void BossHealthDisplay::ChangeHealthValue(const BossHealthChangeEvent& event) {
  // Ignores damage after the bar has emptied or before a boss is set, and keeps the division below
  // from dividing by 0.
  if (startBossHealth <= 0) return;
  currentBossHealth -= event.BossHealthDegrees;
  // A hit of 50 on a boss that started with 1000 gives 50 / 1000 * 100 = 5.
  PubSubManager::Publish(IncreaseUltimateProgressEvent{event.BossHealthDegrees / startBossHealth * kChargeOfWholeBoss});
  RefreshBar();
}

void BossHealthDisplay::RefreshBar() {
  bossHealthBarFillAmount->SetFill(currentBossHealth / startBossHealth);
  if (bossHealthBarFillAmount->Fill() <= 0) startBossHealth = currentBossHealth = 0;
}

}  // namespace Scripts
