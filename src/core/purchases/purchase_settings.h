#pragma once

#include <vector>

#include "core/purchases/product_info.h"

namespace Palvanteer {

/// Everything that the store sells.
struct PurchaseSettings : engine::Asset {
  std::vector<engine::Ref<ProductInfo>> products;

  void Describe(engine::Fields& fields) override { fields("products", products); }
};

}  // namespace Palvanteer
