#include "world/rooms/projectiles/explosion_area.h"

#include "core/audio/audio_manager.h"
#include "core/game_state/game_state_manager.h"
#include "engine/assets/fields.h"
#include "world/rooms/hero_contact.h"

namespace Scripts {

void ExplosionArea::Describe(engine::Fields& fields) { fields("burstSound", burstSound); }

void ExplosionArea::OnStart() {
  // A bullet that the change of room has ended must not burst under the hero of the next.
  if (GameStateManager::CurrentState() == GameState::PreGame) return Owner().SetActive(false);
  AudioManager::PlaySfx(burstSound, 0.3f);
}

void ExplosionArea::OnTriggerEnter(engine::Collider& other) {
  if (PlayerHealthBehaviour* hero = HeroOf(other)) Hurt(*hero, areaDamage, DamageSourceType::EnemyRange);
}

}  // namespace Scripts
