#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/models/model_asset.h"
#include "engine/render/listed.h"
#include "engine/render/mesh_instance.h"

namespace engine {

/// A model that stands still, alone or in a row. It is softly lit, has no outline, and costs next to nothing until it
/// changes. Its colours, and perhaps its model, come from the nearest `SceneryTheme` above it.
class Scenery : public Listed<Scenery> {
 public:
  /// The copies as they stand now. The meshes are built on first use and last as long as the application.
  std::span<const MeshInstance> Pieces();

  void Describe(Fields& fields) override;

 private:
  int CopyCount() const;
  void Lay(int copies);

  /// The model, unless the theme has one under the name in `piece`. With neither there is nothing to see.
  Ref<ModelAsset> source;
  std::string piece;
  /// How many differently seeded builds of the model the copies choose among, by their places.
  int variants = 1;
  /// The row: `count` copies, or as many as fit before `until`, each a `step` further on.
  Vec3 step;
  int count = 1;
  Ref<Object> until;
  /// Repeats along the row, and leaves a gap at each '.'.
  std::string pattern = "x";
  /// Each copy has a twin on the other side of its parent's x = 0.
  bool mirror = false;

  std::vector<MeshInstance> pieces;
  /// The object's pose version and the number of copies that `pieces` was laid for.
  std::pair<std::uint32_t, int> laidFor{0, -1};
};

}  // namespace engine
