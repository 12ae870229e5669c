/*
 * Passes the four debug classes to the caller's registry; a new one needs an include and a place
 * in this list.
 */
#include "app/types/game_types.h"
#include "debug/debug_button.h"
#include "debug/debug_settings_panel.h"
#include "debug/editor_ui.h"
#include "debug/time_controller.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddDebugTypes(engine::TypeRegistry& types) {
  types.Add<DebugSettingsPanel, DebugButton, TimeController, EditorUI>();
}

}  // namespace Scripts
