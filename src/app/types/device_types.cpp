/*
 * Registers the four device screen classes with the caller's registry, as template arguments, so
 * no instance is passed from here.
 */
#include "app/types/game_types.h"
#include "device/screens/ad_card.h"
#include "device/screens/debug_console.h"
#include "device/screens/debug_console_row.h"
#include "device/screens/dialog.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddDeviceTypes(engine::TypeRegistry& types) {
  types.Add<device::AdCard, device::Dialog, device::DebugConsole, device::DebugConsoleRow>();
}

}  // namespace Scripts
