/*
 * Runs an orb from its spinning idle state to its payout. The drop manager arms it with a value,
 * its trigger then credits the hero, and it reports back to the manager before it is destroyed.
 */
#include "hero/drops/experience_object.h"

#include "core/events/pub_sub_manager.h"
#include "core/tags.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/trail.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/run/player_level_manager.h"

namespace Scripts {

void ExperienceObject::Describe(engine::Fields& fields) {
  fields.Required("rotateObject", rotateObject);
  fields("rotateSpeed", rotateSpeed);
  fields.Required("trail", trail);
}

void ExperienceObject::OnCreate() {
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &ExperienceObject::OnGameStateChange}, true);
}

void ExperienceObject::OnEnable() {
  trail->SetEmitting(true);
  // The value is a duration, so a larger rotateSpeed turns the orb more slowly.
  engine::Tween::RotateBy(*rotateObject, {0, 180, 0}, rotateSpeed).SetEase(engine::Ease::Linear).Repeat();
}

void ExperienceObject::SetUpExperienceValueToDeal(float value, DropManagerBehaviour& manager) {
  experienceValue = value;
  managerBehaviour = manager;
  // Last, since a touch uses both the value and the manager set above.
  Owner().Require<engine::Collider>().SetEnabled(true);
}

void ExperienceObject::OnTriggerEnter(engine::Collider& other) {
  // A doomed orb may still touch the hero again, and must not pay twice.
  if (!other.HasTag(Tags::Player) || Owner().IsDoomed()) return;
  PlayerLevelManager::GetExperience(experienceValue);
  managerBehaviour->RemoveFromListExperience(Owner());
  Owner().Destroy();
}

void ExperienceObject::OnGameStateChange(const GameStateChangeEvent& event) {
  // LevelComplete keeps orbs active because some may still be in flight when the room completes.
  if (event.GameState != GameState::Game && event.GameState != GameState::LevelComplete) Owner().SetActive(false);
}

}  // namespace Scripts
