#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "engine/render/picture.h"

namespace engine {

class Sprite;

/// The sprite stretched to that many pixels, with premultiplied alpha. A broken one is logged and comes out clear.
Picture Rasterise(const Sprite& sprite, glm::ivec2 size);

/// The same for a drawing of that size in its own units, on any thread: why it is broken goes to `error` instead.
Picture Rasterise(const std::string& svg, glm::vec2 drawingSize, glm::ivec2 size, std::string& error);

}  // namespace engine
