/*
 * Sells talent upgrades one at a time and dresses each sale up as a roulette. `UpdateRandomTalent`
 * asks for the price with `Purchase` as the callback; that fixes the winner, takes the coins and
 * begins the purchase before `Roulette` starts, so the jumping highlight decides nothing. The
 * purchase is completed when the highlight lands or when the screen is disabled.
 */
#include "progression/talents_screen/talents_tree.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "progression/account/game_level_manager.h"
#include "progression/progression_analytics.h"
#include "progression/talents/talents_manager.h"

namespace Scripts {

constexpr float kLandedSeconds = 1.5f;

void TalentsTree::Describe(engine::Fields& fields) {
  fields.Required("talents", talents);
  fields.Required("upgradeStatsButton", upgradeStatsButton);
  fields.Required("buttonPriceText", buttonPriceText);
  fields.Required("conditionsObject", conditionsObject);
  fields.Required("requiredLevelText", requiredLevelText);
  fields.Required("upgradesCount", upgradesCount);
  fields.Required("talentDescription", talentDescription);
  fields.Required("blocker", blocker);
  fields("changeTalentCount", changeTalentCount);
  fields("startChangeTime", startChangeTime);
  fields("speedDecreaseStep", speedDecreaseStep);
  fields.Required("highlightedTalentObject", highlightedTalentObject);
  fields("jumpSound", jumpSound);
  fields("landingSound", landingSound);
  fields.Action("UpdateRandomTalent", this, &TalentsTree::UpdateRandomTalent);
}

void TalentsTree::OnCreate() {
  PubSubManager::RegisterListener<TalentWasUpdatedEvent>({this, [this](const auto&) { ShowTalents(); }}, true);
}

void TalentsTree::OnEnable() {
  highlightedTalentObject->SetActive(false);
  talentDescription->Owner().SetActive(false);
  ShowTalents();
  UpdateState();
}

// Covers leaving in the middle of the show. It also runs when nothing was bought or the highlight
// has already landed, so `CompletePurchase` must cope with having nothing pending.
void TalentsTree::OnDisable() { TalentsManager::CompletePurchase(); }

void TalentsTree::ShowTalents() {
  for (const auto& slot : talents) slot->SetTalentStats(*talentDescription);
}

void TalentsTree::UpdateState() {
  blocker->SetActive(false);
  upgradesCount->SetText(fmt::format("Upgraded {} times", TalentsManager::CurrentTalentTreeLevel()));
  buttonPriceText->SetText(std::to_string(engine::TruncateToInt(TalentsManager::TalentUpgradePrice())));
  buttonPriceText->SetColor(CoinPriceColor(TalentsManager::TalentUpgradePrice()));
  upgradeStatsButton->SetInteractable(true);

  const bool isAllowed = TalentsManager::CheckUpgradeGameLevel();
  upgradeStatsButton->Owner().SetActive(isAllowed);
  conditionsObject->SetActive(!isAllowed);
  // Levels are counted from 0 but shown from 1, so the next level as the player sees it is two
  // above the stored one. At stored level 4, shown as 5, this gives 6; if talents open at 8, the
  // text says 8.
  const int nextShownLevel = GameLevelManager::CurrentGameLevel() + 2;
  requiredLevelText->SetText(std::to_string(std::max(TalentsManager::EnableTalentGameLevel(), nextShownLevel)));
}

void TalentsTree::UpdateRandomTalent() {
  Payment::Request(TalentsManager::TalentUpgradePrice(), {this, &TalentsTree::Purchase});
}

void TalentsTree::Purchase(const Payment& payment) {
  const int treeLevel = TalentsManager::CurrentTalentTreeLevel();
  const TalentType next = TalentsManager::GetNextTalent();
  UpgradeEvent report = UpgradeReport("talent_upgrade", treeLevel + 1, payment);
  report.ItemName = SlotOf(next).TalentStats().TalentSettings->talentNameEvent;
  report.ItemType = "talent";
  PubSubManager::Publish(report);

  // The very first upgrade gives `Honor`, whatever `GetNextTalent` returned.
  const TalentType winner = treeLevel == 0 ? TalentType::Honor : next;
  payment.TakeCoins();
  TalentsManager::BeginPurchase(winner);
  // The last roulette may still be in its final pause, because `UpdateState` frees the button
  // before that wait. Left running, it would hide the highlight in the middle of the new show.
  roulette.Stop();
  roulette = StartRoutine(Roulette(winner));
}

engine::Routine TalentsTree::Roulette(TalentType winner) {
  blocker->SetActive(true);
  upgradeStatsButton->SetInteractable(false);
  for (int jump = 0; jump < changeTalentCount; ++jump) {
    // The upper bound is exclusive, so the index stays inside the list. The same card can come up
    // twice in a row.
    Highlight(*talents[engine::Random::Looks().Range(0, int(talents.size()))]);
    AudioManager::PlaySfx(jumpSound);
    // Each pause is one step longer than the last: with a start of 0.05 and a step of 0.1 they run
    // 0.05, 0.15, 0.25 seconds and so on.
    co_await engine::Seconds{startChangeTime + speedDecreaseStep * float(jump)};
  }

  // Comes before `UpdateState`, so that the count and the price are drawn from the completed
  // purchase.
  TalentsManager::CompletePurchase();
  Highlight(SlotOf(winner));
  AudioManager::PlaySfx(landingSound);
  UpdateState();
  co_await engine::Seconds{kLandedSeconds};
  highlightedTalentObject->SetActive(false);
}

void TalentsTree::Highlight(const TalentSlot& slot) {
  highlightedTalentObject->SetParentKeepingLocal(&slot.RootForSelection());
  highlightedTalentObject->SetActive(true);
}

const TalentSlot& TalentsTree::SlotOf(TalentType type) const {
  // For a type without a card the search ends at `size()`, and `at` throws instead of reading past
  // the list.
  return *talents.at(std::ranges::find(talents, type, &TalentSlot::TalentType) - talents.begin());
}

}  // namespace Scripts
