#pragma once

#include "engine/assets/template.h"

namespace Scripts {

/// A copy of a particle effect that removes itself when it has played. Null when there is no template.
engine::Object* PlayEffect(const engine::Ref<engine::Template>& effect, const engine::Vec3& position,
                           const engine::Quat& rotation = {});

/// Lets an object's particles, its own or a child's, live out their lives, and destroys it then.
void DestroyWhenPlayed(engine::Object& effect);

}  // namespace Scripts
