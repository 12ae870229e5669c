#pragma once

#include "engine/math/color.h"

namespace Scripts {

bool IsHardMode();
/// What the wall behind a location is multiplied by in the selected difficulty.
engine::Color DifficultyTint();
/// How many locations can be played in the selected difficulty.
int UnlockedLocationCount();

}  // namespace Scripts
