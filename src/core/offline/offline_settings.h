#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Palvanteer {

/// The shortest absence that is worth an event of its own, and the longest that counts.
struct OfflineSettings : engine::Asset {
  int minDeltaSeconds = 0;
  int maxDeltaSeconds = 0;

  void Describe(engine::Fields& fields) override {
    fields.Required("minDeltaSeconds", minDeltaSeconds);
    fields.Required("maxDeltaSeconds", maxDeltaSeconds);
  }
};

}  // namespace Palvanteer
