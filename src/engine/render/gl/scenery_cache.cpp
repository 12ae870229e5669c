/*
 * Keeps still scenery as baked bands and copies those in view into the frame. Update and Prepare
 * both begin with Place, which settles the band grid that the later steps read, then let Refresh
 * compare fingerprints and bake what differs. Update goes through all the bands in view at once,
 * while Prepare stops after one bake. Draw relies on the grid and pictures left behind, so it must
 * follow an Update for the same view.
 */
#include "engine/render/gl/scenery_cache.h"

#include <cmath>
#include <string_view>

#include "engine/render/gl/draw_kit.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

constexpr int kBandsToAView = 4;
/// The bands are wider than the view by this share of its width on each side, which leaves room for a shake.
constexpr int kMarginDivisor = 24;
/// Bands further than this from the view are dropped.
constexpr int kBandsKept = 2;
constexpr int kSupersampling = 2;

// Hashes raw bytes, so equal values must have equal bytes, and a pointer counts by its address.
// Multiplying by 31 makes the order count too.
template <typename... Values>
void Mix(std::size_t& hash, const Values&... values) {
  const auto bytes = [](const auto& value) {
    return std::string_view(reinterpret_cast<const char*>(&value), sizeof value);
  };
  ((hash = hash * 31 + std::hash<std::string_view>()(bytes(values))), ...);
}

/// The standing things that show in the view. A lamp counts as far as its light reaches.
Sight Within(const Sight& sight, const View& view) {
  Sight band{.view = view, .background = sight.background};
  // Only height is tested, so things beyond the left and right edges stay in and still alter the
  // fingerprint.
  const auto reaches = [&](Vec3 center, float reach) {
    return std::abs(glm::dot(center, view.up) - view.center.y) < view.HalfSize().y + reach;
  };
  for (const MeshInstance& instance : sight.scenery) {
    if (reaches(instance.Center(), instance.Reach(view.up))) band.scenery.push_back(instance);
  }
  for (const MeshLight& lamp : sight.lamps) {
    if (reaches(lamp.position, lamp.radius)) band.lamps.push_back(lamp);
  }
  for (SpriteRenderer* sprite : sight.bakedSprites) {
    if (sprite->IsLevelWith(view)) band.bakedSprites.push_back(sprite);
  }
  return band;
}

std::size_t Fingerprint(const Sight& band) {
  std::size_t hash = 1;
  Mix(hash, band.view, band.background);
  for (const MeshInstance& instance : band.scenery) Mix(hash, instance.mesh, instance.matrix, instance.tint);
  for (const MeshLight& lamp : band.lamps) Mix(hash, lamp);
  for (const SpriteRenderer* sprite : band.bakedSprites) {
    Mix(hash, sprite->GetSprite(), sprite->GetColor(), sprite->Placement(band.view), sprite->Size());
  }
  return hash;
}

}  // namespace

void SceneryCache::Update(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize) {
  Place(sight.view, pixelSize);
  bool busy = false;
  // `|=` does not short-circuit, so baking one band does not stop the others in view from being
  // refreshed.
  for (int index = firstSeen; index <= lastSeen; ++index) busy |= Refresh(kit, sight, index);
  // The band that the hero walks into next is made in a quiet frame.
  if (!busy) Refresh(kit, sight, lastSeen + 1);
}

bool SceneryCache::Prepare(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize) {
  Place(sight.view, pixelSize);
  AskForPictures(kit, sight);
  for (int index = firstSeen; index <= lastSeen + 1; ++index) {
    if (Refresh(kit, sight, index)) return true;
  }
  return false;
}

void SceneryCache::Place(const View& view, glm::ivec2 pixelSize) {
  // For 1080 by 1920 pixels the margin is 1080 / 24 + 1 = 46 and a band is 1172 by 481. Four bands
  // are then taller than the view, which touches five at most.
  const int margin = pixelSize.x / kMarginDivisor + 1;
  const glm::ivec2 wanted(pixelSize.x + 2 * margin, pixelSize.y / kBandsToAView + 1);
  if (wanted != bandSize) {
    bandSize = wanted;
    bands.clear();
    askedFor.clear();
    enlarged.emplace(bandSize * kSupersampling, GL_DEPTH_COMPONENT24);
  }
  pixelsPerUnit = view.zoom * pixelSize.x / view.canvasSize.x;
  viewCorner = glm::round(view.center * pixelsPerUnit - Vec2(pixelSize) * 0.5f);
  // With a margin of 46, a sideways drift of 46 pixels still fits, but 47 would uncover an edge.
  // Centring the bands again changes their views and so their fingerprints, which has them baked
  // anew.
  if (bands.empty() || std::abs(viewCorner.x - margin - bandsLeft) > margin) bandsLeft = viewCorner.x - margin;

  // Below the world's origin the floor matters: row -1 belongs to band -1, where integer division
  // would give 0.
  const auto bandAt = [&](int y) { return static_cast<int>(std::floor(static_cast<float>(y) / bandSize.y)); };
  firstSeen = bandAt(viewCorner.y);
  lastSeen = bandAt(viewCorner.y + pixelSize.y - 1);
  const auto isFar = [&](const auto& band) {
    return band.first < firstSeen - kBandsKept || band.first > lastSeen + kBandsKept;
  };
  std::erase_if(bands, isFar);
  std::erase_if(askedFor, isFar);
}

void SceneryCache::Draw(const DrawKit& kit) const {
  for (int index = firstSeen; index <= lastSeen; ++index) {
    kit.copier.Copy(bands.at(index).picture, glm::ivec2(bandsLeft, index * bandSize.y) - viewCorner, bandSize);
  }
}

View SceneryCache::BandView(const View& view, int index) const {
  View band = view;
  band.center = (Vec2(bandsLeft, index * bandSize.y) + Vec2(bandSize) * 0.5f) / pixelsPerUnit;
  // Keeps the frame's ratio of canvas to pixels: with 540 pixels for a canvas of 1080, a band 586
  // pixels wide gets a canvas of 1172.
  band.canvasSize = Vec2(bandSize) / pixelsPerUnit * view.zoom;
  return band;
}

void SceneryCache::AskForPictures(DrawKit& kit, const Sight& sight) {
  for (int index = firstSeen; index <= lastSeen + 1; ++index) {
    const Sight contents = Within(sight, BandView(sight.view, index));
    const std::size_t fingerprint = Fingerprint(contents);
    const auto band = bands.find(index);
    if (band != bands.end() && band->second.fingerprint == fingerprint) continue;
    // Without this, a band still waiting for its bake would be painted here again on every call.
    if (std::exchange(askedFor[index], fingerprint) == fingerprint) continue;
    QuadPainter painter(kit.pictures, kit.scratch, contents.view.canvasSize, {0, 0}, bandSize);
    // The quads are thrown away below; the sprites are painted only so that their pictures are
    // asked for.
    for (const DrawStage stage : {DrawStage::Ground, DrawStage::Air}) {
      for (SpriteRenderer* sprite : contents.bakedSprites) sprite->Draw(painter, contents.view, stage);
    }
    kit.scratch.Clear();
  }
}

bool SceneryCache::Refresh(DrawKit& kit, const Sight& sight, int index) {
  const Sight contents = Within(sight, BandView(sight.view, index));
  auto band = bands.find(index);
  if (band == bands.end()) band = bands.emplace(index, Band{RenderTarget(bandSize)}).first;
  const std::size_t fingerprint = Fingerprint(contents);
  if (std::exchange(band->second.fingerprint, fingerprint) == fingerprint) return false;
  Bake(kit, contents, band->second.picture);
  return true;
}

void SceneryCache::Bake(DrawKit& kit, const Sight& band, const RenderTarget& target) {
  // Meshes are drawn at twice the size each way, so four pixels here stand behind each one of the
  // band.
  enlarged->Bind();
  Clear(band.background);
  kit.meshes.DrawScenery(band.scenery, band.view, band.background);

  // The copy replaces colours and depths without comparing them, so it must come before the
  // sprites and lamps.
  target.Bind();
  kit.copier.Copy(*enlarged, {0, 0}, bandSize);
  for (const DrawStage stage : {DrawStage::Ground, DrawStage::Air}) {
    kit.Paint(band.view, {0, 0}, bandSize, stage == DrawStage::Ground, [&](Painter& painter) {
      for (SpriteRenderer* sprite : band.bakedSprites) sprite->Draw(painter, band.view, stage);
      if (stage == DrawStage::Air) band.PaintLamps(painter);
    });
  }
}

}  // namespace engine
