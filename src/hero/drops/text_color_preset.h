#pragma once

#include "engine/assets/fields.h"
#include "world/enemies/text_type.h"

namespace Scripts {

/// The colour of one style of floating number.
struct TextColorPreset {
  void Describe(engine::Fields& fields) {
    fields.Required("textType", TextType);
    fields.Required("textColor", TextColor);
  }

  Scripts::TextType TextType{};
  engine::Color TextColor;
};

}  // namespace Scripts
