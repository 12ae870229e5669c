/*
 * Puts the account's progress into the widgets it is given; the level is stored from zero, so a
 * stored 2 reads as 3.
 */
#include "screens/menu_bars/account_level.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/account/game_level_manager.h"

namespace Scripts {

void ShowAccountLevel(engine::Text& level, engine::Image& bar) {
  const StashedGameLevelProgress progress = GameLevelManager::GameLevelProgress();
  level.SetText(std::to_string(GameLevelManager::CurrentGameLevel() + 1));
  bar.SetFill(progress.CurrentExperienceValue / progress.RequiredExperienceValue);
}

}  // namespace Scripts
