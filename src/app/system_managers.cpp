#include "app/system_managers.h"

#include "core/audio/audio_manager.h"
#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/input/input_manager.h"
#include "core/notifications/notifications_manager.h"
#include "core/notifications/vibration_manager.h"
#include "core/offline/offline_manager.h"
#include "core/pooling/pooling_manager.h"
#include "core/remote/remote_manager.h"
#include "core/score/ranking_manager.h"
#include "core/score/score_manager.h"
#include "core/start_up/reserved_managers.h"
#include "core/start_up/template_manager.h"
#include "core/store_review/store_review_manager.h"
#include "core/upgrades/upgrades_manager.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/run/player_level_manager.h"
#include "progression/account/game_level_manager.h"
#include "progression/energy/game_energy_manager.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/talents/talents_manager.h"
#include "screens/settings/game_settings_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "services/analytics/analytics_events_debugger.h"
#include "services/analytics/analytics_initializer.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/location_manager.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {
namespace {

template <class... Managers>
constexpr Palvanteer::SystemManager kManagers[] = {Palvanteer::SystemManager::Of<Managers>()...};

}  // namespace

// The order is the order in which they hear of events. The energy manager needs the time away, so it follows the
// offline manager; it and the shop schedule notifications after the notifications manager has cancelled the old ones;
// and the run reacts to a cleared room before the location moves on. Those that "Template Settings" names start first.
void StartSystemManagers() {
  // clang-format off
  TemplateManager::Initialize(kManagers<
      MonsterSpawnManager,
      VibrationManager,
      Palvanteer::UpgradesManager,
      Palvanteer::StoreReviewManager,
      Palvanteer::SocialManager,
      Palvanteer::ScoreManager,
      Palvanteer::RemoteManager,
      Palvanteer::RankingManager,
      PubSubManager,
      PremiumCurrencyManager,
      PoolingManager,
      OfflineManager,
      NotificationsManager,
      Palvanteer::InputManager,
      Palvanteer::FlightManager,
      GameCurrencyManager,
      Palvanteer::CreativeManager,
      AudioManager,
      Brimsel::AnalyticsEventsDebugger,
      Brimsel::AnalyticsInitializer,
      GameEnergyManager,
      GameLevelManager,
      InventoryManager,
      TalentsManager,
      GlobalShopManager,
      GameSettingsManager,
      HeroLevelingManager,
      PlayerLevelManager,
      LocationManager,
      EnemyManager,
      AbilitiesManager
  >);
  // clang-format on
}

}  // namespace Scripts
