/*
 * Gives the authored products to the store and the purchase service, starts purchases by product
 * id, and turns completed outcomes into events on the game's bus. The service receives the
 * consumable and non-consumable ids as separate lists, built by `ProductList`.
 */
#include "core/purchases/purchase_manager.h"

#include "core/events/pub_sub_manager.h"
#include "core/purchases/purchase_settings.h"
#include "device/billing_plugin.h"
#include "device/plugins.h"
#include "engine/assets/assets.h"
#include "services/purchases/iap_helper.h"
#include "services/purchases/on_iap_event.h"

namespace Palvanteer {
namespace {

const std::vector<engine::Ref<ProductInfo>>& Products() {
  return engine::Assets::Load<PurchaseSettings>("Purchase System/Settings").products;
}

/// A phone's store knows the names and prices from the publisher; the desktop's learns them here.
void ListInStore() {
  auto* store = device::Plugins::Find<device::BillingPlugin>();
  if (!store) return;
  // Prices change from whole cents to a decimal amount: 499 is listed as 4.99.
  for (const auto& product : Products())
    store->List(product->productId, {product->productName, product->price / 100.0});
}

}  // namespace

void PurchaseManager::Initialize() {
  ListInStore();
  Brimsel::IapHelper::Instance().Init(ProductList(ProductType::Consumable), ProductList(ProductType::NonConsumable));
  Brimsel::EventCenter::RegisterEvent<Brimsel::OnIapEvent>([](const Brimsel::OnIapEvent& outcome) {
    // An outcome in any other state publishes nothing, so the game's bus carries completed
    // purchases only.
    if (outcome.state == Brimsel::IapState::Completed) PubSubManager::Publish(PurchaseCompleteEvent{outcome.productId});
  });
}

void PurchaseManager::Purchase(const ProductInfo& productInfo) {
  Brimsel::IapHelper::Instance().BuyProduct(productInfo.productId);
}

std::string PurchaseManager::ProductList(ProductType type) {
  std::string list;
  // Ids "a" and "b" give "a,b,", and a type without products gives an empty text.
  for (const auto& product : Products()) {
    if (product->type == type) list += product->productId + ",";
  }
  return list;
}

}  // namespace Palvanteer
