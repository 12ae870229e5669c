#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "screens/settings/rate_me_popup_settings.h"
#include "screens/shop/shop_settings.h"

namespace Scripts {

void AddShopTypes(engine::TypeRegistry& types) {
  types.Add<SpecialOfferSettings, ChestsSettings, StonesSettings, CoinsSettings, RateMePopupSettings>();
}

}  // namespace Scripts
