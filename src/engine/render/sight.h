#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_instance.h"

namespace engine {

class Camera;
class SpriteRenderer;

/// All that one camera has before it in one frame, sorted by how it is drawn.
struct Sight {
  struct Shadow {
    Vec3 position;
    float radius;
    float opacity;
  };

  static Sight Of(const Camera& camera, const View& view);

  /// The flat things of a stage that are not baked.
  void Paint(Painter& painter, DrawStage stage) const;
  void PaintLamps(Painter& painter) const;

  View view;
  Color background;

  // What stands still and is drawn once. It is not limited to the view.
  std::vector<MeshInstance> scenery{};
  std::vector<SpriteRenderer*> bakedSprites{};
  std::vector<MeshLight> lamps{};

  // What is drawn in every frame.
  std::vector<MeshInstance> figures{};
  std::vector<Shadow> shadows{};
  std::vector<MeshGlow> glows{};
  std::vector<Drawable*> drawables{};
};

}  // namespace engine
