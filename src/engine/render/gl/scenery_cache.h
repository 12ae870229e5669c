#pragma once

#include <map>
#include <optional>

#include "engine/render/gl/render_target.h"
#include "engine/render/sight.h"

namespace engine {

struct DrawKit;

/// Keeps the standing scenery as pictures with depths, so that a frame copies it instead of drawing its triangles.
///
/// The pictures are horizontal bands fixed to the world, which scroll with the camera. Each remembers a fingerprint of
/// what it shows and is drawn again when that changes, so nobody has to tell the cache about a new room or an open
/// door.
class SceneryCache {
 public:
  /// Brings the bands in view up to date. The view's centre must lie on a whole pixel of a picture of that size.
  void Update(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize);
  /// The same for a frame that does not show them, where it brings one band at most up to date: the others follow in
  /// the next such frames, or all at once in the first that shows them. Returns whether it drew one.
  bool Prepare(DrawKit& kit, const Sight& sight, glm::ivec2 pixelSize);
  /// Covers the bound framebuffer with them.
  void Draw(const DrawKit& kit) const;

 private:
  struct Band {
    RenderTarget picture;
    std::size_t fingerprint = 0;
  };

  /// Lines the bands up with the view and drops those far from it.
  void Place(const View& view, glm::ivec2 pixelSize);
  View BandView(const View& view, int index) const;
  /// Sets the workers making the sprites of every band that is out of date, so that they are made side by side with
  /// the baking of the first, and not each as its band is baked.
  void AskForPictures(DrawKit& kit, const Sight& sight);
  /// Returns whether the band had to be drawn.
  bool Refresh(DrawKit& kit, const Sight& sight, int index);
  void Bake(DrawKit& kit, const Sight& band, const RenderTarget& target);

  std::map<int, Band> bands;
  /// The fingerprint of what each band was to show when its pictures were last asked for.
  std::map<int, std::size_t> askedFor;
  std::optional<RenderTarget> enlarged;
  glm::ivec2 bandSize{0};
  float pixelsPerUnit = 1;
  /// In pixels of the world's plane: the left edge of the bands, and the bottom left corner of the view.
  int bandsLeft = 0;
  glm::ivec2 viewCorner{0};
  int firstSeen = 0;
  int lastSeen = 0;
};

}  // namespace engine
