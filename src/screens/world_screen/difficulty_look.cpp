/*
 * Answers from the selected difficulty, asked afresh on each call, which tint and which count of
 * unlocked locations apply, so a screen must call again after the difficulty changes.
 */
#include "screens/world_screen/difficulty_look.h"

#include "world/locations/difficulty_type.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/location_manager.h"

namespace Scripts {

bool IsHardMode() { return GameDifficultyManager::Instance().CurrentDifficultyType() == DifficultyType::HardMode; }

engine::Color DifficultyTint() { return IsHardMode() ? engine::Color::Rgb(0xC63F3F) : engine::kWhite; }

int UnlockedLocationCount() {
  return IsHardMode() ? LocationManager::LocationUnlockedIndexHardMode()
                      : LocationManager::LocationUnlockedIndexNormal();
}

}  // namespace Scripts
