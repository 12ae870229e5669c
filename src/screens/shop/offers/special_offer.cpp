/*
 * Fills the card of one chapter pack and starts its purchase. UpdateData builds the reward icons
 * anew each time: CheckIcon copies one for each reward the pack holds, and PlaceIcons moves the
 * copies to their anchors. The pack's index is kept for the button, so UpdateData must come before
 * a press.
 */
#include "screens/shop/offers/special_offer.h"

#include "core/purchases/purchase_manager.h"
#include "engine/assets/template.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/till.h"

namespace Scripts {
namespace {

const ChapterPack& PackAt(int index) { return GlobalShopManager::SpecialOfferSettings().chapterPacks.at(index); }

}  // namespace

void SpecialOffer::Describe(engine::Fields& fields) {
  fields.Required("oldPriceText", oldPriceText);
  fields.Required("newPriceText", newPriceText);
  fields.Required("descriptionText", descriptionText);
  fields.Required("button", button);
  fields.Required("positionsForTypeX3", positionsForTypeX3);
  fields.Required("positionsForTypeX4", positionsForTypeX4);
  fields.Required("iconForSpecialOffers", iconForSpecialOffers);
  fields.Required("background", background);
  fields.Required("picture", picture);
  fields.Required("backgrounds", backgrounds);
  fields.Required("pictures", pictures);
  fields.Action("OnSpecialOfferButtonClick", this, &SpecialOffer::OnSpecialOfferButtonClick);
}

void SpecialOffer::UpdateData(int packIndex) {
  // The copies of the last filling go first; clearing the list alone would leave them in the
  // scene.
  for (const auto& icon : icons) icon->Destroy();
  icons.clear();
  index = packIndex;

  const ChapterPack& pack = PackAt(index);
  CheckIcon(pack.gems, IconTypeForSpecialOffer::Stones);
  CheckIcon(pack.coins, IconTypeForSpecialOffer::Coins);
  CheckIcon(pack.freeRevivals, IconTypeForSpecialOffer::FreeRevivals);
  CheckIcon(pack.obsidianChestKeys, IconTypeForSpecialOffer::ObsidianChestKeys);
  CheckIcon(pack.randomScrolls, IconTypeForSpecialOffer::RandomScrolls);
  CheckIcon(pack.randomEpicEquipment, IconTypeForSpecialOffer::RandomEpicEquipment);
  // amountOfData has to agree with the number of rewards above zero. A pack of gems, coins and
  // scrolls has 3, and they take the anchors in the order of the checks above. At values other
  // than 3 and 4 the copies stay inactive.
  if (pack.amountOfData == 3) PlaceIcons(positionsForTypeX3);
  if (pack.amountOfData == 4) PlaceIcons(positionsForTypeX4);

  // The old price is not stored but worked out as double the price: 4.99 appears next to 9.98.
  oldPriceText->SetText(DollarText(2 * pack.price));
  newPriceText->SetText(DollarText(pack.price));
  descriptionText->SetText(pack.description);
  // The pictures repeat when there are more packs than sprites: with 3 backgrounds, pack 4 gets
  // number 1. Neither list may be empty, as the remainder would then divide by zero.
  background->SetSprite(backgrounds[index % backgrounds.size()]);
  picture->SetSprite(pictures[index % pictures.size()]);
}

void SpecialOffer::CheckIcon(int count, IconTypeForSpecialOffer type) {
  // A reward the pack lacks adds no entry, so the next one takes its place and no gap is left.
  if (count <= 0) return;
  for (const auto& original : iconForSpecialOffers) {
    if (original->IconType() != type) continue;
    engine::Object& icon = engine::InstantiateInactive(original->Owner(), &Owner());
    icon.Require<IconForSpecialOffer>().LoadData(std::to_string(count));
    icons.emplace_back(icon);
  }
}

void SpecialOffer::PlaceIcons(const std::vector<engine::Ref<engine::Object>>& anchors) {
  for (int place = 0; place < std::ssize(anchors); ++place) {
    // at() throws if there are fewer icons than anchors, which also covers the plain index below.
    icons.at(place)->SetParentKeepingLocal(anchors[place].Get());
    icons[place]->SetActive(true);
  }
}

// Grants nothing itself: GlobalShopManager registers DeliverPurchase for the event of a completed
// purchase.
void SpecialOffer::OnSpecialOfferButtonClick() { PurchaseManager::Instance().Purchase(*PackAt(index).productInfo); }

}  // namespace Scripts
