#include "core/purchases/purchase_manager.h"

#include "core/events/pub_sub_manager.h"
#include "core/purchases/purchase_settings.h"
#include "engine/assets/assets.h"
#include "services/purchases/iap_helper.h"
#include "services/purchases/on_iap_event.h"

namespace Palvanteer {

void PurchaseManager::Initialize() {
  Brimsel::IapHelper::Instance().Init(ProductList(ProductType::Consumable), ProductList(ProductType::NonConsumable));
  Brimsel::EventCenter::RegisterEvent<Brimsel::OnIapEvent>([](const Brimsel::OnIapEvent& outcome) {
    if (outcome.state == Brimsel::IapState::Completed) PubSubManager::Publish(PurchaseCompleteEvent{outcome.productId});
  });
}

void PurchaseManager::Purchase(const ProductInfo& productInfo) {
  Brimsel::IapHelper::Instance().BuyProduct(productInfo.productId);
}

std::string PurchaseManager::ProductList(ProductType type) {
  std::string list;
  for (const auto& product : engine::Assets::Load<PurchaseSettings>("Purchase System/Settings").products) {
    if (product->type == type) list += product->productId + ",";
  }
  return list;
}

}  // namespace Palvanteer
