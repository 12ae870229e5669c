#pragma once

#include <string>
#include <vector>

#include "core/purchases/product_info.h"

namespace Scripts {

/// A location's pack, which is bought once and with real money.
struct ChapterPack {
  void Describe(engine::Fields& fields);

  int gems = 0;
  int coins = 0;
  int freeRevivals = 0;
  /// Keys of the weekly chest.
  int obsidianChestKeys = 0;
  int randomScrolls = 0;
  int randomEpicEquipment = 0;
  /// In dollars.
  float price = 0;
  std::string description;
  /// How many of the rewards are not zero: 3 or 4.
  int amountOfData = 0;
  std::string nameForEvents;
  engine::Ref<ProductInfo> productInfo;
};

/// Coins for gems. They are counted in hours of offline earnings, so the offer grows with the player.
struct OfferOfCoins {
  void Describe(engine::Fields& fields);

  int hoursCount = 0;
  std::string description;
  float price = 0;
  std::string nameForEvents;
};

/// Gems for real money.
struct OfferOfStones {
  void Describe(engine::Fields& fields);

  int stonesCount = 0;
  std::string description;
  /// In dollars.
  float price = 0;
  std::string nameForEvents;
  engine::Ref<ProductInfo> productInfo;
};

/// One pack for each location, in their order.
struct SpecialOfferSettings : engine::Asset {
  void Describe(engine::Fields& fields) override { fields("chapterPacks", chapterPacks); }

  std::vector<ChapterPack> chapterPacks;
};

/// What the chests cost, in gems.
struct ChestsSettings : engine::Asset {
  void Describe(engine::Fields& fields) override;

  float priceChest1 = 0;
  float priceChest2 = 0;
  float priceEpicChest = 0;
};

/// The shop shows the first six.
struct StonesSettings : engine::Asset {
  void Describe(engine::Fields& fields) override { fields("offersOfStones", offersOfStones); }

  std::vector<OfferOfStones> offersOfStones;
};

/// The shop shows the first three. The first is also the rate at which gems stand in for missing coins.
struct CoinsSettings : engine::Asset {
  void Describe(engine::Fields& fields) override { fields("offerOfCoins", offerOfCoins); }

  std::vector<OfferOfCoins> offerOfCoins;
};

}  // namespace Scripts
