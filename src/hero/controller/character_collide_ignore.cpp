/*
 * Turns off collisions between the player's layer and the configured one, then destroys its own
 * object, which has nothing more to do.
 */
#include "hero/controller/character_collide_ignore.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"

namespace Scripts {

void CharacterCollideIgnore::Describe(engine::Fields& fields) { fields.Required("layerToIgnore", layerToIgnore); }

void CharacterCollideIgnore::OnStart() {
  engine::Physics::IgnoreLayerCollision(engine::Layers::Index("Player"), engine::Layers::Index(layerToIgnore));
  Owner().Destroy();
}

}  // namespace Scripts
