/*
 * Answers requests for sprites and characters with a kept picture of a fitting size, or makes a
 * new one. A new sprite gets its room in the atlas at once and its pixels from a worker, and
 * Finish puts them in place later, while characters are rasterised on the spot. Each use of a
 * sprite is stamped with the frame number that Trim advances, and DropStalest goes by those
 * stamps. Pictures that share a texture are not dropped singly; IsFull reports when the whole has
 * outgrown its budget.
 */
#include "engine/render/gl/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "engine/assets/sprite.h"
#include "engine/render/font.h"
#include "engine/render/font_face.h"
#include "engine/render/svg_rasteriser.h"
#include "engine/render/workers.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

/// Far more than one frame can need, in pictures the size of the screen and for a small screen in bytes.
constexpr std::size_t kBudgetScreens = 16;
constexpr std::size_t kLeastBudget = 32 << 20;
/// The share of that for the pictures with a texture to themselves, as far as they are not in use.
constexpr std::size_t kLargeScreens = 5;
constexpr float kLongestSide = 4096;
/// A sprite that is stretched further than this is a soft one, and gains nothing from more pixels.
constexpr float kLargestMagnification = 5;
/// Pictures up to this many pixels across are made at twice the size, which keeps them sharp between pixels.
constexpr float kLargestDoubled = 160;
constexpr float kLargestDoubledText = 40;
/// How many pixels a kept picture may have for each one drawn.
constexpr float kCoarsest = 0.85f;
constexpr float kFinest = 2.9f;
constexpr float kSpriteSizesPerOctave = 2;
constexpr float kTextSizesPerOctave = 3;
constexpr float kOutlineSteps = 100;

/// A white square whose alpha is a function of the place, from (-1, -1) to (1, 1).
Picture Shape(int side, float (*alpha)(Vec2)) {
  Picture picture(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The first pixel maps to -1 and the last to 1, so `side` must be at least 2.
      const float value = alpha(Vec2(x, y) * 2.0f / (side - 1.0f) - 1.0f);
      // All channels get the same value, which makes this white already multiplied by its alpha.
      std::fill_n(picture.At(x, y), Picture::kChannels, std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    }
  }
  return picture;
}

bool IsOpaque(const Picture& picture) {
  // Starts at the first pixel's alpha and steps from one alpha to the next. A picture without
  // pixels counts as opaque.
  for (std::size_t i = Picture::kChannels - 1; i < picture.pixels.size(); i += Picture::kChannels) {
    if (picture.pixels[i] < 255) return false;
  }
  return true;
}

}  // namespace

// The atlas is declared before these regions and so exists when they are added to it. The glow's
// 1.4 is cut off at 1, which leaves a solid core of about 0.15 of its radius.
PictureCache::PictureCache()
    : solid(atlas.Add(Shape(2, [](Vec2) { return 1.0f; }))),
      band(atlas.Add(Shape(32, [](Vec2 at) { return 1 - glm::smoothstep(0.5f, 1.0f, std::abs(at.y)); }))),
      glow(atlas.Add(Shape(128, [](Vec2 at) { return 1.4f * std::pow(std::max(1 - glm::length(at), 0.0f), 2.0f); }))),
      shadow(atlas.Add(Shape(64, [](Vec2 at) { return 1 - glm::smoothstep(0.62f, 1.0f, glm::length(at)); }))) {}

PictureCache::SpriteRaster PictureCache::Get(const Sprite& sprite, float scale, float usualScale) {
  const float longest = std::max(sprite.Size().x, sprite.Size().y);
  const float limit = std::min(usualScale * kLargestMagnification, kLongestSide / longest);
  // Asks for at least four pixels along the longest side. The inner `min` keeps the lower bound
  // from passing the upper one, for which std::clamp is undefined.
  scale = std::clamp(scale, std::min(4 / longest, limit), limit);

  std::vector<SpriteRaster>& rasters = sprites[&sprite];
  const bool doubled = longest * scale <= kLargestDoubled;
  for (SpriteRaster& raster : rasters) {
    if (raster.scale < scale * (doubled ? 1.3f : kCoarsest) || raster.scale > scale * kFinest) continue;
    raster.lastFrame = frame;
    return raster;
  }

  // Sizes go in half octaves from the usual scale, leaning slightly upwards. With a usual scale of
  // 1, a request for 1.5 gives round(1.17 + 0.1) = 1, so 1.41, or 2.83 if doubled. Rounding keeps
  // the result between 0.87 and 1.24 times the request, or twice that if doubled, which is within
  // the limits of the search above, so the same request finds this picture next time.
  const float step = std::round(std::log2(scale / usualScale) * kSpriteSizesPerOctave + 0.1f);
  const float chosen = usualScale * std::exp2(step / kSpriteSizesPerOctave) * (doubled ? 2 : 1);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(sprite.Size() * chosen)), 1);
  const std::size_t ownBytes = Atlas::IsLarge(size) ? std::size_t(size.x) * size.y * Picture::kChannels : 0;
  largeBytes += ownBytes;
  const Atlas::Place place = atlas.Reserve(size);
  // Shared by the pending entry, which writes it, and the raster's copies, which read it. It stays
  // empty until Finish has the pixels.
  auto opaque = std::make_shared<std::optional<bool>>();
  // The worker only makes pixels and returns any error as text; upload and logging are left to
  // Finish.
  pending.push_back({place, Workers::Shared().Run([svg = sprite.Svg(), drawing = sprite.Size(), size] {
                       Made made;
                       made.picture = Rasterise(svg, drawing, size, made.error);
                       return made;
                     }),
                     opaque, sprite.Path()});
  // Returned by value, since the vector's elements move when it grows or one is erased.
  return rasters.emplace_back(SpriteRaster{place.region, chosen, false, std::move(opaque), ownBytes, frame});
}

const PictureCache::Glyph& PictureCache::Get(const Font& font, char32_t character, float pixelSize, float outline) {
  const float wanted = std::clamp(pixelSize <= kLargestDoubledText ? pixelSize * 1.7f : pixelSize, 8.0f, 320.0f);
  // Rounds up to thirds of an octave, so text is not made smaller than wanted below the upper
  // limit: 20 pixels become 34, then step 16, a size of about 40.3.
  const int sizeStep = static_cast<int>(std::ceil(std::log2(wanted) * kTextSizesPerOctave));
  // Whole hundredths, so that nearly equal outlines share one key.
  const int outlineStep = static_cast<int>(std::lround(outline * kOutlineSteps));
  const auto [entry, isNew] = glyphs.try_emplace({character, sizeStep, outlineStep, &font});
  if (!isNew) return entry->second;

  const float size = std::exp2(sizeStep / kTextSizesPerOctave);
  const GlyphPicture drawn = font.Face().Rasterise(character, size, outlineStep / kOutlineSteps * size);
  // Anything narrower counts as blank. Its entry stays in the map with an empty region, so it is
  // not rasterised again.
  if (drawn.picture.width > 2) {
    const Vec2 bottomLeft(drawn.left, drawn.top - drawn.picture.height);
    const Vec2 topRight(drawn.left + drawn.picture.width, drawn.top);
    entry->second = {atlas.Add(drawn.picture), {bottomLeft / size, topRight / size}};
  }
  return entry->second;
}

bool PictureCache::Finish(const QuadList& list, std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  bool isMissing = false;
  std::erase_if(pending, [&](Pending& entry) {
    // Goes by texture, so a picture that merely shares one with the list's quads is waited for
    // too.
    const bool isNeeded = std::ranges::any_of(
        list.runs, [&](const QuadList::Run& run) { return run.state.texture == entry.place.region.texture; });
    // The largest time point means no deadline. After this wait, the timed one below returns at
    // once.
    if (isNeeded && deadline == Clock::time_point::max()) entry.made.wait();
    const bool isReady = (isNeeded ? entry.made.wait_until(deadline) : entry.made.wait_for(Clock::duration::zero())) ==
                         std::future_status::ready;
    isMissing = isMissing || (isNeeded && !isReady);
    if (!isReady) return false;
    const Made made = entry.made.get();
    // A failed picture is logged, filled in as it came and counted as done, so it is not tried
    // again.
    if (!made.error.empty()) Log::Error("{}: {}", entry.path, made.error);
    *entry.opaque = IsOpaque(made.picture);
    Atlas::Fill(entry.place, made.picture);
    return true;
  });
  return !isMissing;
}

void PictureCache::Trim(glm::ivec2 screenPixels) {
  while (largeBytes > kLargeScreens * screenPixels.x * screenPixels.y * Picture::kChannels && DropStalest()) continue;
  // Advances after the dropping, so that pictures stamped in the frame just drawn still count as
  // in use.
  ++frame;
}

bool PictureCache::DropStalest() {
  // Starting from the current frame rules out whatever was used in it. If nothing older has its
  // own texture, the search finds nothing and Trim stops, even above its limit.
  int oldest = frame;
  std::vector<SpriteRaster>* holder = nullptr;
  std::vector<SpriteRaster>::iterator stalest;
  for (auto& [sprite, rasters] : sprites) {
    for (auto raster = rasters.begin(); raster != rasters.end(); ++raster) {
      if (raster->ownBytes == 0 || raster->lastFrame >= oldest) continue;
      oldest = raster->lastFrame;
      holder = &rasters;
      stalest = raster;
    }
  }
  if (!holder) return false;
  // Has to go before the texture does, or Finish would later fill a place that is no longer there.
  // A large picture has its texture to itself, so no other entry is lost.
  std::erase_if(pending, [&](const Pending& entry) { return entry.place.region.texture == stalest->region.texture; });
  atlas.Remove(stalest->region, stalest->ownBytes);
  largeBytes -= stalest->ownBytes;
  holder->erase(stalest);
  return true;
}

bool PictureCache::IsFull(glm::ivec2 screenPixels) const {
  // The product starts from a std::size_t, so it is not worked out in int, which large screens
  // could overflow.
  return atlas.Bytes() > std::max(kLeastBudget, kBudgetScreens * screenPixels.x * screenPixels.y * Picture::kChannels);
}

}  // namespace engine
