/*
 * Reads UTF-8 character by character and measures text as the plain sum of its advances, without
 * kerning. The font file is opened by the first call that needs the face.
 */
#include "engine/render/font.h"

#include <bit>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/render/font_face.h"
#include "engine/scene/state.h"

namespace engine {
namespace {

struct DefaultFont {
  const Font& font = Assets::Load<Font>("Fonts/Default");
};

}  // namespace

// The lead byte's leading ones give the length. E2 82 AC has three, leaves 2 from the lead, and
// each further byte adds six bits, which makes U+20AC.
char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // One leading one marks a byte from the middle of a sequence.
  if (length == 1 || length > 4) return kReplacement;

  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text, since it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

const Font& Font::Default() { return State<DefaultFont>().font; }

void Font::Describe(Fields& fields) {
  fields.Required("file", file);
  fields("lineHeight", lineHeight);
  fields("capHeight", capHeight);
}

float Font::Advance(char32_t character, float size) const { return Face().Advance(character) * size; }

float Font::Width(std::string_view text, float size) const {
  float width = 0;
  while (!text.empty()) width += Advance(TakeCharacter(text), size);
  return width;
}

FontFace& Font::Face() const {
  if (!face) face = std::make_shared<FontFace>(file);
  return *face;
}

}  // namespace engine
