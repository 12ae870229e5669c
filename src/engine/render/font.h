#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class FontFace;

/// Takes the first character off UTF-8 text that is not empty. A broken sequence gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// A typeface and its measures, which need no window. Lengths come in the units of `size`.
class Font : public Asset {
 public:
  /// The font of text that names none.
  static const Font& Default();

  void Describe(Fields& fields) override;

  float Advance(char32_t character, float size) const;
  /// Of one line of UTF-8.
  float Width(std::string_view text, float size) const;
  /// From one baseline to the next.
  float LineHeight(float size) const { return lineHeight * size; }
  /// Text looks centred with its baseline half of this below the middle.
  float CapHeight(float size) const { return capHeight * size; }

  FontFace& Face() const;

 private:
  std::string file;
  float lineHeight = 1.2f;
  float capHeight = 0.73f;
  mutable std::shared_ptr<FontFace> face;
};

}  // namespace engine
