/*
 * Registers the shop classes with the caller's registry, and with them the settings, support and
 * tutorial classes that live in neighbouring folders under screens. One function makes all the
 * calls, grouped by subject, on the registry it is given.
 */
#include "app/types/game_types.h"
#include "engine/assets/type_registry.h"
#include "screens/settings/rate_me_popup_panel.h"
#include "screens/settings/rate_me_popup_settings.h"
#include "screens/settings/settings_screen.h"
#include "screens/shop/chests/chest_card.h"
#include "screens/shop/chests/chests.h"
#include "screens/shop/chests/epic_chest.h"
#include "screens/shop/chests/open_chest_panel.h"
#include "screens/shop/chests/open_epic_chest_panel.h"
#include "screens/shop/offers/coins.h"
#include "screens/shop/offers/get_coins_preview_panel.h"
#include "screens/shop/offers/special_offer.h"
#include "screens/shop/offers/special_offer_panel.h"
#include "screens/shop/offers/stones.h"
#include "screens/shop/shop_manager.h"
#include "screens/shop/shop_settings.h"
#include "screens/support/question_pages.h"
#include "screens/support/question_panel_installer.h"
#include "screens/support/support_panel.h"
#include "screens/tutorials/kept_in_view.h"
#include "screens/tutorials/tutorial_arrow_and_tap_effect.h"
#include "screens/tutorials/tutorial_pointer.h"
#include "screens/tutorials/tutorial_steps.h"

namespace Scripts {

void AddShopTypes(engine::TypeRegistry& types) {
  // Four settings classes are kept together here, apart from the chest, coin and stone classes
  // they are named after.
  types.Add<SpecialOfferSettings, ChestsSettings, StonesSettings, CoinsSettings, ShopManager>();
  types.Add<Chests, ChestCard, EpicChest, OpenChestPanel, OpenEpicChestPanel>();
  // Coin and Coins, like Stone and Stones, are distinct classes, so neither name is a duplicate.
  types.Add<Coin, Coins, GetCoinsPreviewPanel, Stone, Stones, IconForSpecialOffer, SpecialOffer, SpecialOfferPanel>();
  types.Add<SettingsScreen, RateMePopupPanel, RateMePopupSettings>();
  types.Add<QuestionPanelInstaller, QuestionPanel, QuestionCategoryPanel, Question, SupportPanel>();
  // Each numbered tutorial step is a class of its own: 3 + 2 + 2 + 2 makes nine steps, followed by
  // three helpers. Lengthening a tutorial with another step class therefore means another name
  // here.
  types.Add<TutorialStepUpgradeWeapon1, TutorialStepUpgradeWeapon2, TutorialStepUpgradeWeapon3,
            TutorialStepWorldChestReward1, TutorialStepWorldChestReward2, TutorialStepShopFreeChest1,
            TutorialStepShopFreeChest2, TutorialStepTalentUpgrade1, TutorialStepTalentUpgrade2,
            TutorialArrowAndTapEffect, TutorialPointer, KeptInView>();
}

}  // namespace Scripts
