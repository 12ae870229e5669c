/*
 * Shows the list of heroes and the details of the one on display, which may differ from the
 * selected one. Clicks on entries arrive as events and lead through ShowHeroData to
 * UpdatePanelData, which decides the buttons from the saved purchase and the saved selection.
 * Selecting, buying and upgrading change saved state first and then redraw from it. An upgrade is
 * handed to its own panel, which answers with UpdateCharactersPanel.
 */
#include "progression/hero_screens/character_leveling.h"

#include "core/analytics/economy_events.h"
#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/math/numbers.h"
#include "engine/storage/save_file.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_events.h"

namespace Scripts {

// Compared with the hero's Name, so it must match the name in the settings to the letter.
constexpr char kHeroForSale[] = "Blade Dancer";
// The key of the purchase flag in the save; under another key, purchases already saved would not
// be found.
constexpr char kPurchasedKey[] = "IBDP";
constexpr float kHeroPrice = 10000;

void CharacterLeveling::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("selectButton", selectButton);
  fields.Required("upgradeButton", upgradeButton);
  fields.Required("purchaseButton", purchaseButton);
  fields.Required("purchaseButtonText", purchaseButtonText);
  fields.Required("selectedText", selectedText);
  fields.Required("content", content);
  fields.Required("summary", summary);
  fields("purchaseSound", purchaseSound);
  fields.Action("SelectHero", this, &CharacterLeveling::SelectHero);
  fields.Action("UpgradeHero", this, &CharacterLeveling::UpgradeHero);
  fields.Action("PurchaseBD", this, &CharacterLeveling::PurchaseBD);
  fields.Action("ClosePanel", this, &CharacterLeveling::ClosePanel);
}

void CharacterLeveling::OnCreate() {
  PubSubManager::RegisterListener<OnHeroSlotClickEvent>({this, &CharacterLeveling::ShowHeroData}, true);
  PubSubManager::RegisterListener<UpdateCharactersPanel>({this, &CharacterLeveling::UpdatePanel}, true);
}

// The reload puts the selected hero on display, so a requested hero has to be shown after it. The
// event takes the same path as a click on that hero's entry.
void CharacterLeveling::UpdatePanel(const UpdateCharactersPanel& data) {
  ReloadHeroes();
  if (data.Hero) PubSubManager::Publish(OnHeroSlotClickEvent{*data.Hero});
}

void CharacterLeveling::ReloadHeroes() {
  // The exchange empties the member before the old entries are destroyed, so the list never holds
  // them beside the new ones.
  for (const auto& entry : std::exchange(heroes, {})) entry->Owner().Destroy();
  for (const Hero& hero : HeroLevelingManager::Heroes()) {
    heroes.push_back(engine::Instantiate(*hero.PreviewIcon, content.Get()).Require<HeroSlot>());
    heroes.back()->SetData(hero);
  }
  // Comes after the loop, so that the new entries exist when the highlight is set.
  ShowHeroData({HeroLevelingManager::SelectedHero()});
}

void CharacterLeveling::ShowHeroData(const OnHeroSlotClickEvent& data) {
  selectedHero = data.Hero;
  for (const auto& entry : heroes) entry->Highlight(selectedHero);
  summary->Show(selectedHero, "Lvl. ");
  UpdatePanelData();
}

// Every hero but the one for sale counts as owned. An owned hero shows the upgrade button with
// either the select button or the selected text; one not yet bought shows the purchase button
// alone.
void CharacterLeveling::UpdatePanelData() {
  const bool isOwned = selectedHero.Name != kHeroForSale || engine::SaveFile::Load(kPurchasedKey, false);
  const bool isSelected = selectedHero.HeroIndex == HeroLevelingManager::SelectedHero().HeroIndex;
  upgradeButton->SetActive(isOwned);
  selectButton->SetActive(isOwned && !isSelected);
  selectedText->SetActive(isOwned && isSelected);
  purchaseButton->SetActive(!isOwned);
  purchaseButtonText->SetText(engine::ToText(kHeroPrice));
  purchaseButtonText->SetColor(CoinPriceColor(kHeroPrice));
}

void CharacterLeveling::SelectHero() {
  // Must come before the reload, which asks the manager for the selected hero.
  HeroLevelingManager::SelectHero(selectedHero);
  ReloadHeroes();
}

void CharacterLeveling::UpgradeHero() {
  PubSubManager::Publish(ShowPanelEvent{PanelsType::HeroUpdatePanel});
  PubSubManager::Publish(SetHeroUpdateDataPanelEvent{selectedHero});
}

void CharacterLeveling::PurchaseBD() { Payment::Request(kHeroPrice, {this, &CharacterLeveling::CompletePurchase}); }

// Runs as the callback of the payment request. The flag is saved before the panel is redrawn,
// since UpdatePanelData reads it to swap the purchase button for the others.
void CharacterLeveling::CompletePurchase(const Payment& payment) {
  PubSubManager::Publish(SoftCurrencyPurchaseEvent{.ItemID = "0",
                                                   .ItemName = "blade_dancer",
                                                   .ItemTier = "none",
                                                   .CurrencyType = payment.CurrencyType(),
                                                   .State = "succes",
                                                   .Value = payment.isInGems ? payment.gems : int(payment.coins)});
  payment.TakeCoins();
  engine::SaveFile::Save(kPurchasedKey, true);
  AudioManager::PlaySfx(purchaseSound);
  UpdatePanelData();
}

void CharacterLeveling::ClosePanel() {
  PubSubManager::Publish<UpdateInventory>();
  PubSubManager::Publish<ReturnToSelectedEvent>();
  HidePanel();
}

}  // namespace Scripts
