/*
 * Gives both turrets their random start, their shot and their end. A derived OnStart has to call
 * the one here, or the turret would not hear of state changes and would go on firing.
 */
#include "world/rooms/obstacles/turret.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/angle_utilities.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"

namespace Scripts {

void Turret::Describe(engine::Fields& fields) {
  fields.Required("bulletTemplate", bulletTemplate);
  fields.Required("bulletRoot", bulletRoot);
  fields("shootDelay", shootDelay);
  fields("shotSound", shotSound);
}

int Turret::DrawQuarterTurns() {
  // The limit is drawn anew before each turn: going from 2 to 3 needs a draw above 2, from 5 to 6
  // one above 5, so long runs are rare.
  int turns = 0;
  while (turns < engine::Random::Range(0, 8)) ++turns;
  return turns;
}

void Turret::OnStart() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &Turret::OnGameStateChanged}, true);
  // Applies the current state at once, since a turret built after the last change gets no event
  // for it.
  OnGameStateChanged({GameStateManager::CurrentState()});
}

void Turret::OnGameStateChanged(const GameStateChangeEvent& event) {
  if (event.GameState == GameState::LevelComplete || event.GameState == GameState::Menu) DestroyComponent();
}

void Turret::Shoot() const {
  const engine::Vec3 muzzle = bulletRoot->Position();
  // The shot follows the line from the turret's position to the muzzle, so the two must stand
  // apart.
  const engine::Quat outwards = engine::FromEuler(AngleUtilities::GetAngleToTarget(Owner().Position(), muzzle));
  engine::Instantiate(*bulletTemplate, muzzle, outwards);
  AudioManager::PlaySfx(shotSound, 0.25f);
}

}  // namespace Scripts
