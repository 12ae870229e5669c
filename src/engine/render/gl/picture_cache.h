#pragma once

#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/gl/atlas.h"
#include "engine/render/painter.h"

namespace engine {

/// Turns sprites and characters into textures when they are first drawn, at about the size they are drawn at.
class PictureCache {
 public:
  struct SpriteRaster {
    TextureRegion region;
    /// Pixels to a unit of the sprite.
    float scale = 1;
    bool opaque = false;
    /// Zero for one that shares its texture.
    std::size_t ownBytes = 0;
    int lastFrame = 0;
  };

  struct Glyph {
    TextureRegion region;
    /// Relative to the pen, in shares of the font's size. Empty for a space.
    Rect bounds;
  };

  PictureCache();

  /// `scale` is the pixels that a unit of the sprite covers; `usualScale`, the pixels to a canvas unit.
  SpriteRaster Get(const Sprite& sprite, float scale, float usualScale);
  /// `outline` is a share of the size.
  const Glyph& Get(const Font& font, char32_t character, float pixelSize, float outline);
  const TextureRegion& Get(Spot spot) const { return spot == Spot::Glow ? glow : shadow; }
  const TextureRegion& Solid() const { return solid; }
  /// White, and fading out at its top and bottom edges.
  const TextureRegion& Band() const { return band; }

  /// Frees the large pictures that have gone unused for longest, while there are too many. Call it once a frame.
  void Trim(glm::ivec2 screenPixels);
  /// Whether it has grown enough to be worth starting afresh.
  bool IsFull(glm::ivec2 screenPixels) const;

 private:
  /// False if every large picture is in use.
  bool DropStalest();

  int frame = 0;
  std::size_t largeBytes = 0;
  Atlas atlas;
  TextureRegion solid;
  TextureRegion band;
  TextureRegion glow;
  TextureRegion shadow;
  std::unordered_map<const Sprite*, std::vector<SpriteRaster>> sprites;
  std::map<std::tuple<char32_t, int, int, const Font*>, Glyph> glyphs;
};

}  // namespace engine
