/*
 * Keeps the stored coins and the tally of the current run, and shortens amounts for display. Both
 * setters take a target, work out the difference from the present amount and multiply it if it is
 * a rise, so the result may differ from the target. `Initialize` loads the settings that
 * `GetDisplayString` reads, so it must run first.
 */
#include "core/currency/game_currency_manager.h"

#include <algorithm>
#include <cmath>

#include "core/currency/game_currency_settings.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state.h"
#include "engine/assets/assets.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"

namespace Palvanteer {
namespace {

constexpr char kCoinsKey[] = "TMP_CA";

struct CoinState {
  engine::Ref<GameCurrencySettings> settings;
  float currencyAmount = 0;
  float sessionCurrencyAmount = 0;
  float currencyMultiplier = 1;
};
CoinState& Self() { return engine::State<CoinState>(); }

// With a multiplier of 2, a change of 10 becomes 20 while -10 stays -10, so costs are not scaled.
float Multiplied(float change) { return change > 0 ? change * Self().currencyMultiplier : change; }

void OnGameStateChange(const GameStateChangeEvent& event) {
  if (event.GameState == GameState::Menu) GameCurrencyManager::SetSessionCurrencyAmount(0);
}

}  // namespace

void GameCurrencyManager::Initialize() {
  Self().settings = engine::Assets::Load<GameCurrencySettings>("Game Currency System/Settings");
  // While the amount is 0 and the multiplier 1, as they start, the setter takes the loaded amount
  // unscaled. Listeners hear of it as a change of the full amount.
  SetCurrencyAmount(engine::SaveFile::LoadAmount(kCoinsKey));
  PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChange, false);
}

float GameCurrencyManager::CurrencyAmount() { return Self().currencyAmount; }

void GameCurrencyManager::SetCurrencyAmount(float value) {
  // Clamping comes before the subtraction: with 30 coins, a value of -5 gives a change of -30 and
  // leaves 0. With a multiplier of 2, a value of 50 gives 40 and leaves 70.
  const float change = Multiplied(std::max(value, 0.0f) - CurrencyAmount());
  Self().currencyAmount += change;
  engine::SaveFile::Save(kCoinsKey, CurrencyAmount());
  PubSubManager::Publish(CurrencyAmountChangeEvent{CurrencyAmount(), change});
}

float GameCurrencyManager::SessionCurrencyAmount() { return Self().sessionCurrencyAmount; }

void GameCurrencyManager::SetSessionCurrencyAmount(float value) {
  Self().sessionCurrencyAmount += Multiplied(value - SessionCurrencyAmount());
  PubSubManager::Publish(SessionCurrencyAmountChangeEvent{SessionCurrencyAmount()});
}

float GameCurrencyManager::CurrencyMultiplier() { return Self().currencyMultiplier; }

void GameCurrencyManager::SetCurrencyMultiplier(float value) { Self().currencyMultiplier = value; }

std::string GameCurrencyManager::GetDisplayString(float number) {
  const auto& steps = Self().settings->currencyDisplaySettings;
  // Walks from the largest step down, so the first one that fits is the best. With steps at 1000
  // (K) and 1000000 (M), 1500 passes over M and becomes 1.5K. A number below all steps gets no
  // suffix.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (step->amount <= number) return engine::ToText(number / step->amount, "0.0") + step->suffix;
  }
  return engine::ToText(number, std::abs(number) < 1 ? "0.0" : "0");
}

}  // namespace Palvanteer
