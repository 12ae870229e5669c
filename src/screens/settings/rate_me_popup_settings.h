#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"

namespace Scripts {

/// The authored side of the request for a rating. Its schedule comes from the remote configuration instead.
struct RateMePopupSettings : engine::Asset {
  void Describe(engine::Fields& fields) override {
    fields("minimumStarsAmount", minimumStarsAmount);
    fields("cooldown", cooldown);
  }

  int minimumStarsAmount = 0;
  int cooldown = 0;
};

}  // namespace Scripts
