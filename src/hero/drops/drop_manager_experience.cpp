/*
 * Scatters experience orbs, later sends them to the hero, and then moves the game to
 * LevelComplete. Orbs wait in droppedExperienceObjects until CollectExperience gives each live one
 * a share of the room's experience and starts its own Collect routine. The orb pays out when it
 * touches the hero and calls back RemoveFromListExperience, which shortens the list and asks for
 * the sound.
 */
#include "core/audio/audio_manager.h"
#include "engine/math/numbers.h"
#include "engine/time/time.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/drops/drop_throw.h"
#include "hero/drops/experience_object.h"
#include "hero/run/player_level_manager.h"
#include "world/rooms/room_events.h"

namespace Scripts {
namespace {

const DropThrow kOrbThrow{.radius = {1.5f, 3.5f}};

constexpr int kOrbsPerUnit = 3;
constexpr int kOrbsPerFrame = 5;
constexpr float kOrbSpeed = 30;
constexpr float kPrizeRest = 0.5f;
/// From the departure of the last orb to the room's completion.
constexpr float kCompletionDelay = 0.75f;
constexpr float kSoundWindow = 0.25f;
constexpr float kVolume = 0.5f;

bool IsRoomComplete() { return GameStateManager::CurrentState() == GameState::LevelComplete; }

}  // namespace

void DropManagerBehaviour::DropExperience(const engine::Vec3& position, float multiplier) {
  // The fraction is cut before the multiplication: 2.9 gives 6 orbs, and anything below 1 gives
  // none.
  for (int i = 0; i < kOrbsPerUnit * engine::TruncateToInt(multiplier); ++i) {
    AudioManager::PlaySfx(coinsDropSound, kVolume);
    engine::Object& orb = engine::Instantiate(*experienceObjectTemplate, position);
    kOrbThrow.Launch(orb, position);
    droppedExperienceObjects.emplace_back(orb);
  }
}

void DropManagerBehaviour::ForceCollect(const ForceCollectExperience& data) {
  DropExperience(data.Position, data.ExperienceMultiplier);
  StartRoutine(WaitToCollect());
}

engine::Routine DropManagerBehaviour::WaitToCollect() {
  co_await engine::Seconds{kPrizeRest};
  StartRoutine(CollectExperience());
}

void DropManagerBehaviour::OnCollectExperience() {
  if (IsRoomComplete()) return;
  if (droppedExperienceObjects.empty()) {
    GameStateManager::SetCurrentState(GameState::LevelComplete);
  } else {
    StartRoutine(CollectExperience());
  }
}

engine::Routine DropManagerBehaviour::CollectExperience() {
  // A copy, because orbs that arrive during the waits below are erased from the member list.
  const Objects orbs = droppedExperienceObjects;
  const float experienceForRoom = PlayerLevelManager::ExperienceForRoom();
  int sent = 0;
  for (const auto& orb : orbs) {
    if (!orb) continue;
    // A hop can take 0.15 + 0.45 = 0.6 seconds with its delay, longer than kPrizeRest, so it may
    // still be running and would pull against the flight.
    engine::Tween::KillAll(*orb);
    orb->Require<ExperienceObject>().SetUpExperienceValueToDeal(experienceForRoom / float(orbs.size()), *this);
    StartRoutine(Collect(orb));
    // Twelve orbs leave as 5, 5 and 2 over three frames.
    if (++sent % kOrbsPerFrame == 0) co_await engine::NextFrame{};
  }
  co_await engine::Seconds{kCompletionDelay};
  if (!IsRoomComplete()) GameStateManager::SetCurrentState(GameState::LevelComplete);
}

engine::Routine DropManagerBehaviour::Collect(engine::Ref<engine::Object> experienceObject) {
  // Moves the orb only; the payout comes from its trigger. The reference is tested again each
  // frame because touching the hero destroys the orb.
  while (experienceObject && playerTransform && experienceObject->Position() != PlayerPosition()) {
    experienceObject->SetPosition(
        engine::MoveTowards(experienceObject->Position(), PlayerPosition(), kOrbSpeed * engine::Time::Delta()));
    co_await engine::NextFrame{};
  }
  if (experienceObject && !playerTransform) experienceObject->Destroy();
}

void DropManagerBehaviour::RemoveFromListExperience(engine::Object& experienceObject) {
  std::erase(droppedExperienceObjects, &experienceObject);
  StartRoutine(PlayCollectExperienceSound());
}

engine::Routine DropManagerBehaviour::PlayCollectExperienceSound() {
  // The first arrival opens the window and those within it add nothing: orbs at 0, 0.1 and 0.2
  // seconds share one sound at 0.25.
  if (!canPlaySound) co_return;
  canPlaySound = false;
  co_await engine::Seconds{kSoundWindow};
  AudioManager::PlaySfx(coinsCollectSound, kVolume);
  canPlaySound = true;
}

}  // namespace Scripts
