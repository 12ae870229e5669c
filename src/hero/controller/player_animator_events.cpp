/*
 * Registers named actions for the animator's clips, each of which fires one public hook, while the
 * footstep action plays a random sound from a configured list. PlayerController listens to the
 * hooks for shots and death.
 */
#include "hero/controller/player_animator_events.h"

#include "core/audio/audio_manager.h"
#include "engine/assets/fields.h"
#include "engine/audio/sound.h"
#include "engine/math/random.h"

namespace Scripts {
namespace {

constexpr float kFootStepVolume = 0.25f;

}  // namespace

void PlayerAnimatorEvents::Describe(engine::Fields& fields) {
  fields("footStepSounds", footStepSounds);
  fields.Action("RangeAttackCallBack", this, &PlayerAnimatorEvents::RangeAttackCallBack);
  fields.Action("MeleeAttackCallBack", this, &PlayerAnimatorEvents::MeleeAttackCallBack);
  fields.Action("ResetMeleeAttack", this, &PlayerAnimatorEvents::ResetMeleeAttack);
  fields.Action("DeathEvent", this, &PlayerAnimatorEvents::DeathEvent);
  fields.Action("FootStep", this, &PlayerAnimatorEvents::FootStep);
}

void PlayerAnimatorEvents::FootStep() {
  // The list is optional, and with no entries there would be nothing for the index below to point
  // at.
  if (footStepSounds.empty()) return;
  const int index = engine::Random::Looks().Range(0, int(footStepSounds.size()));
  AudioManager::PlaySfx(footStepSounds[index], kFootStepVolume);
}

}  // namespace Scripts
