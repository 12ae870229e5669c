#pragma once

#include "engine/assets/values.h"
#include "engine/models/model_asset.h"
#include "engine/scene/component.h"

namespace engine {

/// Dresses all the `Scenery` below its object, so that one set of templates serves every location.
class SceneryTheme : public Component {
 public:
  /// Colours that take the place of the models' own.
  const Named<Color>& Palette() const { return palette; }
  /// Null when it has no model for that piece.
  ModelAsset* Piece(std::string_view name) const;

  void Describe(Fields& fields) override;

 private:
  Named<Color> palette;
  Named<Ref<ModelAsset>> pieces;
};

}  // namespace engine
