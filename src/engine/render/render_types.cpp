/*
 * Adds the render classes to the type registry in a single call.
 */
#include "engine/render/render_types.h"

#include "engine/assets/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/camera_limit.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/scenery.h"
#include "engine/render/scenery_theme.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail.h"
#include "engine/render/world_text.h"

namespace engine {

void AddRenderTypes(TypeRegistry& types) {
  // A new render class that should be registered with the others needs its place in this list and
  // its header above.
  types.Add<Camera, CameraLimit, Font, LineRenderer, ParticleEffect, Scenery, SceneryTheme, SpriteRenderer, Trail,
            WorldText>();
}

}  // namespace engine
