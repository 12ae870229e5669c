/*
 * Registers the core layer's component and settings types with the engine's type registry.
 * GameSetup lists this function beside those of the other layers and hands them all to the engine,
 * so nothing here calls it directly.
 */
#include "app/types/game_types.h"
#include "core/advertising/advertising_settings.h"
#include "core/audio/sound_on_enable.h"
#include "core/currency/game_currency_settings.h"
#include "core/notifications/notification_settings.h"
#include "core/offline/offline_settings.h"
#include "core/pooling/pooling_settings.h"
#include "core/purchases/purchase_settings.h"
#include "core/remote/remote_variable.h"
#include "core/score/rank_settings.h"
#include "core/start_up/boot_loader.h"
#include "core/start_up/reserved_managers.h"
#include "core/start_up/template_settings.h"
#include "core/store_review/store_review_manager.h"
#include "core/ui/floating_text.h"
#include "core/ui/main_menu_screen.h"
#include "core/ui/ui_loader.h"
#include "core/ui/ui_manager.h"
#include "core/upgrades/upgrade_button.h"
#include "engine/assets/type_registry.h"

namespace Scripts {

// A new core type has to join one of these lists to be registered here. The types are template
// arguments, so the headers that declare them must be included above.
void AddCoreTypes(engine::TypeRegistry& types) {
  types.Add<Palvanteer::SoundOnEnable>();
  // Add takes any number of types, so how they are split among the calls is a matter of grouping.
  types.Add<Palvanteer::TemplateSettings, Palvanteer::BootLoader, Palvanteer::GameCurrencySettings,
            Palvanteer::OfflineSettings, Palvanteer::PoolingSettings, Palvanteer::NotificationSettings,
            Palvanteer::ProductInfo, Palvanteer::PurchaseSettings>();
  types.Add<Palvanteer::RankSettings, Palvanteer::RemoteVariable, Palvanteer::StoreReviewSettings,
            Palvanteer::SocialSettings, Palvanteer::ScreenshotSettings, Palvanteer::AdvertisingSettings,
            Palvanteer::AdUnitsSettings, Palvanteer::AdvertisingManagerBehaviour>();
  // UpgradeSettings is also the type that the program's launch asks for when it loads all assets
  // of one kind.
  types.Add<Palvanteer::ArithmeticProgression, Palvanteer::GeometricProgression, Palvanteer::UpgradeSettings,
            Palvanteer::UpgradeValueSettings, Palvanteer::UpgradePriceSettings, Palvanteer::UpgradeButton,
            Palvanteer::InterfaceUpgradeValue>();
  types.Add<Palvanteer::UILoader, Palvanteer::UIManager, Palvanteer::UIPanel, Palvanteer::UIScreen,
            Palvanteer::MainMenuScreen, Palvanteer::FloatingText>();
}

}  // namespace Scripts
