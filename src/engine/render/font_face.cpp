/*
 * Opens a font through FreeType, measures its characters and draws them as white pictures.
 * `Advance` works in the font's own units and keeps its results, while `Rasterise` sets a pixel
 * size and draws anew on each call. An outlined character is stamped twice into one picture, first
 * its stroke and then its body.
 */
#include "engine/render/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
long ToFixed(float pixels) { return std::lround(pixels * 64); }

// The stroke is a band along both sides of the contour and replaces the glyph, which is freed. If
// no stroker can be made, the glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

/// Lays the glyph's coverage over what the picture has, and frees the glyph.
void Stamp(FT_Glyph glyph, GlyphPicture& result) {
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = static_cast<int>(drawn.bitmap.width);
    const int height = static_cast<int>(drawn.bitmap.rows);
    // The clear margin lets filtering fade the edge out.
    if (result.picture.pixels.empty()) result = {Picture(width + 2, height + 2), drawn.left - 1, drawn.top + 1};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The first glyph sets the picture's origin, and a later one is shifted to match. The
        // clamp keeps writes inside the picture if rounding makes the later one stick out.
        std::uint8_t* pixel = result.picture.At(std::clamp(x + drawn.left - result.left, 0, result.picture.width - 1),
                                                std::clamp(y + result.top - drawn.top, 0, result.picture.height - 1));
        // Soft edges of the stroke and the body overlap, so their sum is capped.
        const int coverage = std::min(*pixel + drawn.bitmap.buffer[y * drawn.bitmap.pitch + x], 255);
        std::fill_n(pixel, Picture::kChannels, coverage);
      }
    }
  }
  FT_Done_Glyph(glyph);
}

}  // namespace

FontFace::FontFace(const std::string& file) {
  if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0) return;
  // The destructor does not run when a constructor throws, so the library is released here.
  FT_Done_FreeType(library);
  throw std::runtime_error("cannot read the font " + file);
}

// Closes the face too, which belongs to the library.
FontFace::~FontFace() { FT_Done_FreeType(library); }

float FontFace::Advance(char32_t character) {
  // A character that fails to load keeps the advance 0 and is not tried again.
  const auto [entry, isNew] = advances.try_emplace(character, 0.0f);
  if (isNew && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
    // An advance of 1024 in a font of 2048 units to the em gives 0.5.
    entry->second = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
  }
  return entry->second;
}

GlyphPicture FontFace::Rasterise(char32_t character, float pixelSize, float outline) {
  // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
  constexpr FT_UInt kPixelIsPoint = 72;
  GlyphPicture result;
  FT_Set_Char_Size(face, 0, ToFixed(pixelSize), kPixelIsPoint, kPixelIsPoint);
  if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return result;

  FT_Glyph glyph = nullptr;
  if (outline > 0 && FT_Get_Glyph(face->glyph, &glyph) == 0) {
    Grow(library, glyph, outline);
    Stamp(glyph, result);
  }
  // `FT_Get_Glyph` copies out of the slot, so the unstroked shape is still there.
  if (FT_Get_Glyph(face->glyph, &glyph) == 0) Stamp(glyph, result);
  return result;
}

}  // namespace engine
