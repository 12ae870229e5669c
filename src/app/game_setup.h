#pragma once

#include <string>

#include "engine/scene/application.h"

namespace Scripts {

/// The whole game as the engine needs to know it: its content, types, start-up hooks and scene.
engine::Setup GameSetup(std::string dataFolder);

}  // namespace Scripts
