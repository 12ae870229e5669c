/*
 * Keeps the stored gems and the tally of the current run, without any multiplier. A write to the
 * balance is clamped, saved and then published, so listeners that read the balance find the new
 * amount. The tally lives in memory alone, and the listener added by `Initialize` clears it when
 * the menu phase begins.
 */
#include "core/currency/premium_currency_manager.h"

#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {
namespace {

constexpr char kGemsKey[] = "TMP_PCA";

struct GemState {
  float premiumCurrencyAmount = 0;
  float sessionPremiumCurrencyAmount = 0;
};
GemState& Self() { return engine::State<GemState>(); }

void OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState == GameState::Menu) Self().sessionPremiumCurrencyAmount = 0;
}

}  // namespace

void PremiumCurrencyManager::Initialize() {
  SetPremiumCurrencyAmount(engine::SaveFile::LoadAmount(kGemsKey));
  PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChange, false);
}

float PremiumCurrencyManager::PremiumCurrencyAmount() { return Self().premiumCurrencyAmount; }

void PremiumCurrencyManager::SetPremiumCurrencyAmount(float value) {
  // The change is taken after clamping, so listeners get what was really removed: with 3 gems, a
  // value of -2 gives a change of -3, not -5.
  const float change = std::max(value, 0.0f) - PremiumCurrencyAmount();
  Self().premiumCurrencyAmount += change;
  engine::SaveFile::Save(kGemsKey, PremiumCurrencyAmount());
  PubSubManager::Publish(PremiumCurrencyAmountChangeEvent{PremiumCurrencyAmount(), change});
}

float PremiumCurrencyManager::SessionPremiumCurrencyAmount() { return Self().sessionPremiumCurrencyAmount; }

void PremiumCurrencyManager::SetSessionPremiumCurrencyAmount(float value) {
  Self().sessionPremiumCurrencyAmount = value;
}

}  // namespace Palvanteer
