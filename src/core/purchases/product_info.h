#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// One product of the store.
struct ProductInfo : engine::Asset {
  void Describe(engine::Fields& fields) override {
    fields.Required("productId", productId);
    fields("productName", productName);
    fields("price", price);
    fields("productType", type);
  }

  /// Holds no comma: the store takes its products as a list with commas.
  std::string productId;
  std::string productName;
  /// In cents.
  int price = 0;
  ProductType type{};
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::ProductInfo;
using Palvanteer::ProductType;
}  // namespace Scripts
