/*
 * Looks up a theme's replacement models by name, and lists its palette and pieces as fields.
 */
#include "engine/render/scenery_theme.h"

#include "engine/assets/fields.h"

namespace engine {

ModelAsset* SceneryTheme::Piece(std::string_view name) const {
  for (const auto& [piece, model] : pieces) {
    // The first entry of that name wins, even if others follow.
    if (piece == name) return model.Get();
  }
  return nullptr;
}

void SceneryTheme::Describe(Fields& fields) {
  fields("palette", palette);
  fields("pieces", pieces);
}

}  // namespace engine
