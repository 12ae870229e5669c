/*
 * Plays one-off particle effects and removes their objects afterwards. The pointer from PlayEffect
 * is for immediate use, as the copy is already due for destruction.
 */
#include "world/rooms/passing_effect.h"

#include "engine/render/particle_effect.h"

namespace Scripts {

engine::Object* PlayEffect(const engine::Ref<engine::Template>& effect, const engine::Vec3& position,
                           const engine::Quat& rotation) {
  if (!effect) return nullptr;
  engine::Object& copy = engine::Instantiate(*effect, position, rotation);
  DestroyWhenPlayed(copy);
  return &copy;
}

void DestroyWhenPlayed(engine::Object& effect) {
  const auto* particles = effect.GetInChildren<engine::ParticleEffect>();
  // A particle born at the very end still lives its full time: 2 seconds of emission and a
  // lifetime of 1.5 give 3.5.
  effect.DestroyAfter(particles ? particles->Duration() + particles->MaxLifetime() : 0);
}

}  // namespace Scripts
