#include "world/rooms/projectiles/explosion_area.h"

#include "core/audio/audio_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {
namespace {

/// The smoke that lingers after this is harmless.
constexpr float kHarmfulTime = 0.25f;

}  // namespace

void ExplosionArea::Describe(engine::Fields& fields) { fields("burstSound", burstSound); }

void ExplosionArea::OnStart() {
  // A bullet that the change of room has ended must not burst under the hero of the next.
  if (GameStateManager::CurrentState() == GameState::PreGame) return Owner().SetActive(false);
  AudioManager::PlaySfx(burstSound, 0.3f);
  StartRoutine(Fade());
}

engine::Routine ExplosionArea::Fade() {
  co_await engine::Seconds{kHarmfulTime};
  Owner().Require<engine::Collider>().SetEnabled(false);
}

void ExplosionArea::OnTriggerEnter(engine::Collider& other) {
  if (PlayerHealthBehaviour* hero = HeroOf(other)) Hurt(*hero, areaDamage, DamageSourceType::EnemyRange);
}

}  // namespace Scripts
