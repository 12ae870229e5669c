#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace Brimsel {

/// Gives the label on its object the text and the font of the player's language, once, when it is created.
///
/// With no `stringKey` the authored English text is the key, a line break being written `\n` in the table. The kit's
/// label has this component, so authors need do nothing.
class LocalizationUpdateText : public engine::Component {
 public:
  /// A font for this label alone, in one language.
  struct CustomizeFront {
    std::string language;
    engine::Ref<engine::Font> font;

    void Describe(engine::Fields& fields);
  };

  /// The keys whose translations, joined, are the label's text.
  std::vector<std::string> Keys() const;
  const std::string& GetDefaultString() const { return defaultString; }

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void ApplyFont(engine::Text& text) const;
  void ResetFontMatUnderlaySetting(engine::Text& text, engine::Font& font) const;

  bool IsRemainShadeSetting = false;
  std::vector<std::string> stringKey;
  std::vector<CustomizeFront> languageFont;
  /// Labels that keep their shadow share it with the first of the same font and id.
  int fontMatID = 0;
  std::string defaultString;
};

}  // namespace Brimsel
