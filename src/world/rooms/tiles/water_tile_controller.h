#pragma once

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "world/rooms/tiles/room_tile.h"
#include "world/rooms/tiles/water_tile_atlas.h"

namespace Scripts {

/// A cell of water, which joins up with its neighbours into a pool.
class WaterTileController : public RoomTile {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("spriteRenderer", spriteRenderer); }

  void SetTileAtlas(engine::Ref<WaterTileAtlas> atlas) { waterTileAtlas = std::move(atlas); }

 private:
  void ShowLook(Sides water) override {
    if (!waterTileAtlas) return;
    if (engine::Sprite* sprite = waterTileAtlas->SpriteFor(water)) spriteRenderer->SetSprite(sprite);
  }

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<WaterTileAtlas> waterTileAtlas;
};

}  // namespace Scripts
