#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"

namespace Palvanteer {

/// One rank, and the points at which it is left for the next.
struct RankSettings : engine::Asset {
  std::string rankName;
  engine::Ref<engine::Sprite> rankSprite;
  int targetPoints = 0;

  void Describe(engine::Fields& fields) override {
    fields.Required("rankName", rankName);
    fields("rankSprite", rankSprite);
    fields.Required("targetPoints", targetPoints);
  }
};

}  // namespace Palvanteer
