#pragma once

#include <array>
#include <chrono>
#include <future>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/atlas.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/painter.h"

namespace engine {

/// Turns sprites and characters into textures when they are first drawn, at about the size they are drawn at. Sprites
/// are rasterised on worker threads: their room is kept at once, so what is painted with them stays the same, and
/// their pixels come in by `Finish`, which whatever draws must call first.
class PictureCache {
 public:
  struct SpriteRaster {
    TextureRegion region;
    /// Pixels to a unit of the sprite.
    float scale = 1;
    bool opaque = false;
    /// Whether every pixel is, for one whose pixels are made on a worker: unknown until they are in.
    std::shared_ptr<const std::optional<bool>> madeOpaque;
    std::optional<bool> IsOpaque() const { return madeOpaque ? *madeOpaque : opaque; }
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
  /// Brings in the pixels that are ready, and waits until `deadline` for those that the list draws with. Answers
  /// whether the list has all its pixels.
  bool Finish(const QuadList& list,
              std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max());
  const TextureRegion& Get(Spot spot) const { return spot == Spot::Glow ? glow : shadow; }
  const TextureRegion& Solid() const { return solid; }
  /// White, and fading out at its top and bottom edges.
  const TextureRegion& Band() const { return band; }

  /// Frees the large pictures that have gone unused for longest, while there are too many. Call it once a frame.
  void Trim(glm::ivec2 screenPixels);
  /// Whether it has grown enough to be worth starting afresh.
  bool IsFull(glm::ivec2 screenPixels) const;

 private:
  struct Made {
    Picture picture;
    std::string error;
  };
  /// A picture being made on a worker.
  struct Pending {
    Atlas::Place place;
    std::future<Made> made;
    std::shared_ptr<std::optional<bool>> opaque;
    std::string path;
  };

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
  std::list<Pending> pending;
};

}  // namespace engine
