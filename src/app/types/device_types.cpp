#include "app/types/game_types.h"
#include "device/screens/ad_card.h"
#include "device/screens/dialog.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddDeviceTypes(engine::TypeRegistry& types) { types.Add<device::AdCard, device::Dialog>(); }

}  // namespace Scripts
