#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/picture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A character drawn in white, with premultiplied alpha.
struct GlyphPicture {
  Picture picture;
  /// From the pen to the picture's top left corner, y up.
  int left = 0;
  int top = 0;
};

/// An open font file. Measures are shares of the font's size and are not hinted, so text scales evenly.
class FontFace {
 public:
  /// Throws when the file is no font.
  explicit FontFace(const std::string& file);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  float Advance(char32_t character);
  /// With an outline the character is grown by that many pixels all round, with round corners.
  GlyphPicture Rasterise(char32_t character, float pixelSize, float outline);

 private:
  FT_LibraryRec_* library = nullptr;
  FT_FaceRec_* face = nullptr;
  std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
