#pragma once

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"

namespace Scripts {

/// A strip along a side of the room, whose picture repeats instead of stretching with the strip.
class SideBorderTile : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("tile", tile);
    fields.Action("SetTileSize", this, &SideBorderTile::SetTileSize);
  }

  void SetTileSize() { tile->SetRepeats(Owner().LocalScale().z / kPictureLength); }

 private:
  static constexpr float kPictureLength = 11;

  engine::Ref<engine::SpriteRenderer> tile;
};

}  // namespace Scripts
