#pragma once

#include <string>

#include "core/purchases/product_info.h"
#include "framework/singleton.h"

namespace Palvanteer {

/// The store has been paid; the offer of that product hands out the goods.
struct PurchaseCompleteEvent {
  std::string ProductId;
};

/// Connects the shop to the purchase service: gives it the products, and reports completed purchases on the game's bus.
class PurchaseManager : public Brimsel::Singleton<PurchaseManager> {
 public:
  /// The outcome comes later.
  void Purchase(const ProductInfo& productInfo);
  /// The ids of that type's products, each followed by a comma.
  static std::string ProductList(ProductType type);

 private:
  void Initialize() override;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::PurchaseCompleteEvent;
using Palvanteer::PurchaseManager;
}  // namespace Scripts
