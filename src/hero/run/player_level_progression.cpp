/*
 * Turns a location's room count into the experience each room yields, by walking a curve of the
 * total handed out so far and giving each room the difference from the room before.
 */
#include "hero/run/player_level_progression.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/fields.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {
namespace {

/// The curve reaches its end this many rooms short of the room count, ahead of the last boss.
constexpr int kRoomsPastTheCurve = 3;

bool IsBonusRoom(int room) { return room % 10 == 5; }

}  // namespace

void PlayerLevelProgression::Describe(engine::Fields& fields) {
  fields.Required("maxLevel", maxLevel);
  fields.Required("requiredExperienceProgression", requiredExperienceProgression);
  fields.Required("progressionCurve", progressionCurve);
}

std::vector<ExperienceValue> PlayerLevelProgression::ShareAmong(int roomCount) const {
  float budget = 0;
  for (int level = 0; level < maxLevel; ++level) budget += Need(level);

  std::vector<ExperienceValue> table;
  float given = 0;
  float largest = 0;
  for (int room = 1; room < roomCount; ++room) {
    // The curve ends three rooms early, so 20 rooms reach its end at room 17.
    const float share = progressionCurve.Evaluate(float(room) / float(roomCount - kRoomsPastTheCurve));
    const float step = std::clamp(budget * share, 0.0f, budget) - given;
    // A bonus room leaves `given` alone, so its part falls to the next room. With 100 of 100 given
    // and a largest yield of 20, the next step is 0 and pays 20, and the one after is -20 and pays
    // 20 too.
    const float value = IsBonusRoom(room) ? 0 : step == 0 ? largest : std::abs(step);
    table.push_back({.Value = value, .RoomIndex = room});
    given += value;
    largest = std::max(largest, value);
  }
  return table;
}

}  // namespace Scripts
