#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/render/font.h"

namespace Brimsel {

/// The font of one language. Without one, labels keep the fonts that they were authored with.
struct LocalizationSettings : engine::Asset {
  void Describe(engine::Fields& fields) override {
    fields.Required("language", language);
    fields("languageFont", languageFont);
  }

  std::string language;
  engine::Ref<engine::Font> languageFont;
};

}  // namespace Brimsel
