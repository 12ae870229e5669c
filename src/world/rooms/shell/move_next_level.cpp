/*
 * Plays the opening sound whenever the component is enabled. When a collider tagged as the player
 * enters, starts a routine that waits one frame and then publishes the event that blinks the
 * screen.
 */
#include "world/rooms/shell/move_next_level.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/tags.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "world/rooms/room_events.h"

namespace Scripts {

void MoveNextLevel::Describe(engine::Fields& fields) { fields("openSound", openSound); }

void MoveNextLevel::OnEnable() { AudioManager::PlaySfx(openSound, 0.5f); }

void MoveNextLevel::OnTriggerEnter(engine::Collider& other) {
  if (other.HasTag(Tags::Player)) StartRoutine(Leave());
}

engine::Routine MoveNextLevel::Leave() {
  co_await engine::NextFrame{};
  PubSubManager::Publish<BlinkScreenEvent>();
}

}  // namespace Scripts
