#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/vectors.h"

namespace playtest {

/// One thing on a sheet.
struct Exhibit {
  std::string caption;
  std::function<void(engine::Vec3 position)> show;
};

/// Sets them out in rows that fill the screen, `cell` world units apart, in a launch that has not been started. Unless
/// one of them brings a camera, they get captions and a camera at the game's angle.
void LayOutSheet(const std::vector<Exhibit>& exhibits, float cell);

}  // namespace playtest
