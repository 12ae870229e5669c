/*
 * Displays one hero's next upgrade and carries it out. The opening event sets the hero, and
 * UpdateData draws everything from the saved level, the account level and the crystals. A click
 * checks the crystals and requests the payment; its callback Raise reports, raises, charges and
 * redraws, in that order. The hero list is told of the hero after a raise and on closing, so that
 * it rebuilds with this hero on display.
 */
#include "progression/hero_screens/hero_update_panel.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/price_color.h"
#include "engine/math/numbers.h"
#include "progression/account/game_level_manager.h"
#include "progression/equipment_screen/cell_list.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/items/level_price_settings.h"
#include "progression/progression_analytics.h"

namespace Scripts {

void HeroUpdatePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("summary", summary);
  fields.Required("bonusRowTemplate", bonusRowTemplate);
  fields.Required("bonusRowsRoot", bonusRowsRoot);
  fields.Required("materialText", materialText);
  fields.Required("upgradePriceText", upgradePriceText);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("capNote", capNote);
  fields("upgradeSound", upgradeSound);
  fields.Required("upgradeMotion", upgradeMotion);
  fields.Action("OnUpgradeButtonClick", this, &HeroUpdatePanel::OnUpgradeButtonClick);
  fields.Action("ClosePanel", this, &HeroUpdatePanel::ClosePanel);
}

void HeroUpdatePanel::OnCreate() {
  PubSubManager::RegisterListener<SetHeroUpdateDataPanelEvent>({this, &HeroUpdatePanel::SetData}, true);
}

void HeroUpdatePanel::SetData(const SetHeroUpdateDataPanelEvent& data) {
  ReportPopup("click_on_upgrade_button", "hero_upgrade", "change_hero_panel");
  // This copy does not go stale when the hero is raised, because the level is not part of Hero but
  // is looked up by its index.
  selectedHero = data.Hero;
  UpdateData();
}

// The row at the stored level is the price of leaving that level, with coins in x and crystals in
// y. A table of 10 rows gives prices for levels 0 to 9 and none at 10.
std::optional<HeroUpdatePanel::Price> HeroUpdatePanel::NextPrice() const {
  const std::vector<engine::Vec2>& prices = HeroLevelingManager::HeroLevelUpgradeSettings().priceSettings;
  const auto level = std::size_t(HeroLevelingManager::GetHeroLevel(selectedHero));
  if (level >= prices.size()) return std::nullopt;
  return Price{prices[level].x, engine::TruncateToInt(prices[level].y)};
}

void HeroUpdatePanel::UpdateData() {
  const int level = HeroLevelingManager::GetHeroLevel(selectedHero);
  summary->Show(selectedHero, "");
  ResizeCells(bonusRows, selectedHero.HeroBonusValues.size(), *bonusRowTemplate, *bonusRowsRoot);
  // Needs one row for each bonus, as the resize above is asked for. The rows expect a level
  // counted from 1.
  for (std::size_t i = 0; i < bonusRows.size(); ++i) bonusRows[i]->Show(selectedHero.HeroBonusValues[i], level + 1);

  const std::optional<Price> price = NextPrice();
  const bool isBelowAccount = level < GameLevelManager::CurrentGameLevel();
  // With a price left, either the button or the note is shown, depending on the account's level.
  // At the end of the table both are hidden. A hero at stored level 4 with the account at 4 gets
  // the note.
  upgradeButton->SetActive(price && isBelowAccount);
  capNote->SetActive(price && !isBelowAccount);
  const int crystals = HeroLevelingManager::CrystalsCount();
  materialText->SetText(price ? fmt::format("{}/{}", crystals, price->crystals) : "MAX");
  // "MAX" takes the colour of a price that can be paid.
  materialText->SetColor(Palvanteer::PriceColor(!price || price->crystals <= crystals));
  if (!price) return;
  upgradePriceText->SetText(engine::ToText(price->coins));
  upgradePriceText->SetColor(CoinPriceColor(price->coins));
}

void HeroUpdatePanel::OnUpgradeButtonClick() {
  const std::optional<Price> price = NextPrice();
  // Crystals are checked here because the payment request is given the coins alone.
  if (price && price->crystals <= HeroLevelingManager::CrystalsCount())
    Payment::Request(price->coins, {this, &HeroUpdatePanel::Raise});
}

void HeroUpdatePanel::Raise(const Payment& payment) {
  // Read before the raise: afterwards NextPrice would give the following row, or none after the
  // last one, where value() throws.
  const int crystals = NextPrice().value().crystals;
  UpgradeEvent report =
      UpgradeReport("hero_upgrade", HeroLevelingManager::GetHeroLevel(selectedHero) + 1, payment, crystals);
  report.ItemName = LowerCase(selectedHero.Name);
  report.ItemType = payment.isInGems ? "character" : "hero";
  PubSubManager::Publish(report);

  HeroLevelingManager::RaiseHeroLevel(selectedHero);
  HeroLevelingManager::PaymentForHeroLevelUp(payment.coins, crystals);
  // Follows both the raise and the charge, so the new level, the next price and the remaining
  // crystals are drawn together.
  UpdateData();
  AudioManager::PlaySfx(upgradeSound);
  upgradeMotion->Restart();
  PubSubManager::Publish(UpdateCharactersPanel{selectedHero});
}

void HeroUpdatePanel::ClosePanel() {
  PubSubManager::Publish(UpdateCharactersPanel{selectedHero});
  HidePanel();
}

}  // namespace Scripts
