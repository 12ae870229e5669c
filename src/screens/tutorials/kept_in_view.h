#pragma once

#include "engine/scene/component.h"

namespace Scripts {

/// Marks a picture, or the part of one, that belongs to its screen, such as the hero or a chest: a tutorial's pointer
/// keeps clear of its widget where it can, before empty space though after texts.
class KeptInView : public engine::Component {};

}  // namespace Scripts
