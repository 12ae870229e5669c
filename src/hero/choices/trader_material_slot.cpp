/*
 * Shows one of the trader's packs and sells it for gems. `SetMaterialToSlot` has to run first,
 * because the price check and the purchase both read the pack that it stores. A purchase takes the
 * gems, reports the sale, hands over the scrolls and then asks for the panel to be hidden.
 */
#include "hero/choices/trader_material_slot.h"

#include "core/analytics/economy_events.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "core/ui/price_color.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/inventory/inventory_manager.h"

namespace Scripts {

void TraderMaterialSlot::Describe(engine::Fields& fields) {
  fields.Required("materialIcon", materialIcon);
  fields.Required("materialCountText", materialCountText);
  fields.Required("materialName", materialName);
  fields.Required("gemsCountText", gemsCountText);
  fields.Action("PurchaseScroll", this, &TraderMaterialSlot::PurchaseScroll);
}

void TraderMaterialSlot::SetMaterialToSlot(engine::Ref<TraderMaterialSettings> materialSettingsData) {
  // Stored before the rest, since `CanAfford` reads the price from it.
  materialSettings = std::move(materialSettingsData);
  materialIcon->SetSprite(materialSettings->MaterialIcon());
  materialName->SetText(materialSettings->MaterialName());
  materialCountText->SetText("x" + std::to_string(materialSettings->MaterialsCount()));
  gemsCountText->SetText(std::to_string(engine::RoundToInt(materialSettings->MaterialPackPrice())));
  gemsCountText->SetColor(Palvanteer::PriceColor(CanAfford()));
  // The colour and the button are set just this once and do not follow later changes of the
  // balance.
  Owner().Require<engine::Button>().SetInteractable(CanAfford());
}

void TraderMaterialSlot::PurchaseScroll() {
  // Checked again at the click, as the balance may have changed since the slot was filled.
  if (!CanAfford()) return;
  const TraderMaterialSettings& pack = *materialSettings;
  // The price is added as a negative amount, which is how gems are spent.
  PremiumCurrencyManager::Add(-pack.MaterialPackPrice());
  PubSubManager::Publish(SoftCurrencyPurchaseEvent{.ItemID = "",
                                                   .ItemName = "trader_offer_" + pack.MaterialEventName(),
                                                   .ItemTier = "none",
                                                   .CurrencyType = "gems",
                                                   .State = "success",
                                                   .Value = engine::TruncateToInt(pack.MaterialPackPrice())});
  InventoryManager::AddScrollsByType(pack.MaterialsCount(), pack.MaterialType());
  PubSubManager::Publish(HidePanelEvent{PanelsType::ChoseShadowTraderScroll});
}

// A balance equal to the price is enough: 30 gems buy a pack that costs 30.
bool TraderMaterialSlot::CanAfford() const {
  return materialSettings->MaterialPackPrice() <= PremiumCurrencyManager::PremiumCurrencyAmount();
}

}  // namespace Scripts
