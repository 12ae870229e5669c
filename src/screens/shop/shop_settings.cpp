/*
 * Ties the fields of the packs, offers and chest prices to their names in the settings data. The
 * strings are keys of that data, so one can change only together with it.
 */
#include "screens/shop/shop_settings.h"

namespace Scripts {

void ChapterPack::Describe(engine::Fields& fields) {
  // The rewards aren't marked as required, since a pack may lack some of them; they start at 0,
  // and the delivery shows no shower for 0 gems or coins.
  fields("gems", gems);
  fields("coins", coins);
  fields("freeRevivals", freeRevivals);
  fields("obsidianChestKeys", obsidianChestKeys);
  fields("randomScrolls", randomScrolls);
  fields("randomEpicEquipment", randomEpicEquipment);
  fields.Required("price", price);
  fields("description", description);
  // Read from the data, not counted, so it must follow the rewards: gems, coins and keys make 3,
  // and scrolls besides make 4.
  fields.Required("amountOfData", amountOfData);
  fields("nameForEvents", nameForEvents);
  fields.Required("productInfo", productInfo);
}

void OfferOfCoins::Describe(engine::Fields& fields) {
  fields.Required("hoursCount", hoursCount);
  fields("description", description);
  fields.Required("price", price);
  fields("nameForEvents", nameForEvents);
}

void OfferOfStones::Describe(engine::Fields& fields) {
  fields.Required("stonesCount", stonesCount);
  fields("description", description);
  fields.Required("price", price);
  fields("nameForEvents", nameForEvents);
  fields.Required("productInfo", productInfo);
}

void ChestsSettings::Describe(engine::Fields& fields) {
  fields.Required("priceChest1", priceChest1);
  fields.Required("priceChest2", priceChest2);
  fields.Required("priceEpicChest", priceEpicChest);
}

}  // namespace Scripts
