/*
 * Registers the HUD, run panel, world screen, menu bar, currency and effect classes with the
 * caller's registry. Each Add call covers exactly one folder under screens, and each class has a
 * header of its own: 5 + 4 + 4 + 4 + 4 + 2 gives 23 classes for 23 screen headers. That makes a
 * forgotten entry easy to spot by counting.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "screens/currency/animation_panel.h"
#include "screens/currency/energy_restore_panel.h"
#include "screens/currency/game_level_up_panel.h"
#include "screens/currency/not_enough_currency_panel.h"
#include "screens/effects/damage_text_effect_controller.h"
#include "screens/effects/text_effect_controller.h"
#include "screens/hud/ability_description.h"
#include "screens/hud/boss_health_display.h"
#include "screens/hud/hud_manager.h"
#include "screens/hud/player_level_display.h"
#include "screens/hud/ultimate_bar_controller.h"
#include "screens/menu_bars/button_icon_controller.h"
#include "screens/menu_bars/button_selection_controller.h"
#include "screens/menu_bars/notification_badge.h"
#include "screens/menu_bars/top_bar_controller.h"
#include "screens/run_panels/location_lose_panel.h"
#include "screens/run_panels/pause_panel.h"
#include "screens/run_panels/resume_progress_panel.h"
#include "screens/run_panels/revive_panel.h"
#include "screens/world_screen/location_preview.h"
#include "screens/world_screen/location_preview_panel.h"
#include "screens/world_screen/location_reward_panel.h"
#include "screens/world_screen/world_panel.h"

namespace Scripts {

// Not every folder under screens is handled here: settings, shop, support and tutorials are
// registered by AddShopTypes, so a new class there belongs in that function.
void AddScreensTypes(engine::TypeRegistry& types) {
  types.Add<AbilityDescription, BossHealthDisplay, HUDManager, PlayerLevelDisplay, UltimateBarController>();
  types.Add<LocationLosePanel, PausePanel, ResumeProgressPanel, RevivePanel>();
  types.Add<LocationPreview, LocationPreviewPanel, LocationRewardPanel, WorldPanel>();
  types.Add<ButtonIconController, ButtonSelectionController, NotificationBadge, TopBarController>();
  types.Add<AnimationPanel, EnergyRestorePanel, GameLevelUpPanel, NotEnoughCurrencyPanel>();
  types.Add<DamageTextEffectController, TextEffectController>();
}

}  // namespace Scripts
