/*
 * Aims a turret by quarter turns and fires it at a steady interval. Chance sets the first angle in
 * OnStart, and the separate trigger component adds a turn for each collider that enters it, until
 * the Game state removes that component.
 */
#include "world/rooms/obstacles/static_turret.h"

#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"

namespace Scripts {

void StaticTurret::Describe(engine::Fields& fields) {
  Turret::Describe(fields);
  fields.Required("modelToChangeStartAngle", modelToChangeStartAngle);
}

void StaticTurret::OnStart() {
  for (int turns = DrawQuarterTurns(); turns > 0; --turns) ChangeAngle();
  Turret::OnStart();
}

void StaticTurret::ChangeAngle() const {
  // Turns add to the model's present rotation, so four of them bring it back to where it was.
  modelToChangeStartAngle->SetLocalRotation(modelToChangeStartAngle->LocalRotation() * engine::FromYaw(kQuarterTurn));
}

void StaticTurret::OnPhysicsStep() {
  currentShootDelayTime += engine::Time::Delta();
  if (currentShootDelayTime < shootDelay) return;
  // Starting again from 0 drops the excess: with a delay of 2 and steps of 0.3, shots come 2.1
  // seconds apart.
  currentShootDelayTime = 0;
  Shoot();
}

void StaticTurretTrigger::Describe(engine::Fields& fields) { fields.Required("parentTurret", parentTurret); }

void StaticTurretTrigger::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &StaticTurretTrigger::OnGameStateChanged}, true);
}

void StaticTurretTrigger::OnTriggerEnter(engine::Collider&) {
  if (parentTurret) parentTurret->ChangeAngle();
}

void StaticTurretTrigger::OnGameStateChanged(const GameStateChangeEvent& event) {
  // Removes only this component, which leaves the turret at the angle reached so far.
  if (event.GameState == GameState::Game) DestroyComponent();
}

}  // namespace Scripts
