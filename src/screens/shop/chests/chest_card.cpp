/*
 * Draws one timed chest from the values it is handed: ShowTerms sets the terms of the paid button,
 * ShowWait chooses the button and writes the countdown. Neither looks up shop state, so the caller
 * must call them again when keys, price or time change.
 */
#include "screens/shop/chests/chest_card.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "screens/shop/till.h"

namespace Scripts {
namespace {

// Shows two units, starting at the largest that is not zero: 1 day, 3 hours and 20 minutes gives
// "Free in 1d 03h" and drops the minutes.
std::string WaitText(engine::TimeSpan time) {
  if (time.Days() > 0) return fmt::format("Free in {}d {:02}h", time.Days(), time.Hours());
  if (time.Hours() > 0) return fmt::format("Free in {}h {:02}m", time.Hours(), time.Minutes());
  return fmt::format("Free in {}m {:02}s", time.Minutes(), time.Seconds());
}

}  // namespace

void ChestCard::Describe(engine::Fields& fields) {
  fields.Required("chestButtonText", chestButtonText);
  fields.Required("crystalIcon", crystalIcon);
  fields.Required("keyIcon", keyIcon);
  fields.Required("rvChestButton", rvChestButton);
  fields.Required("adsChestButton", adsChestButton);
  fields.Required("timerText", timerText);
}

void ChestCard::ShowTerms(int keys, float price) {
  keyIcon->SetActive(keys > 0);
  crystalIcon->SetActive(keys <= 0);
  if (keys <= 0) return ShowShopPrice(*chestButtonText, price, "x");
  chestButtonText->SetText(std::to_string(keys) + "/1");
  chestButtonText->SetColor(engine::kWhite);
}

void ChestCard::ShowWait(engine::TimeSpan timeLeft) {
  const bool isFree = timeLeft.ticks <= 0;
  adsChestButton->SetActive(isFree);
  rvChestButton->SetActive(!isFree);
  timerText->SetText(isFree ? "<color=#9CF06A>Free chest ready!</color>" : WaitText(timeLeft));
}

}  // namespace Scripts
