#pragma once

#include <glm/vec2.hpp>

#include "engine/render/picture.h"

namespace engine {

class Sprite;

/// The sprite stretched to that many pixels, with premultiplied alpha. A broken one is logged and comes out clear.
Picture Rasterise(const Sprite& sprite, glm::ivec2 size);

}  // namespace engine
