#include "app/types/game_types.h"
#include "core/math/progressions.h"
#include "core/notifications/notification_settings.h"
#include "core/purchases/product_info.h"
#include "core/start_up/template_settings.h"
#include "core/ui/main_menu_screen.h"
#include "core/ui/ui_panel.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

void AddCoreTypes(engine::TypeRegistry& types) {
  types.Add<Palvanteer::TemplateSettings, ArithmeticProgression, GeometricProgression, NotificationSettings,
            ProductInfo>();
  types.Add<UIPanel, UIScreen, Palvanteer::MainMenuScreen>();
}

}  // namespace Scripts
