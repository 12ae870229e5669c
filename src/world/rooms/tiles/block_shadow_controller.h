#pragma once

#include "engine/assets/fields.h"
#include "world/rooms/tiles/room_tile.h"

namespace Scripts {

/// A block casts its shadow to the right and down the screen, except where another block stands.
class BlockShadowController : public RoomTile {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("rightShadow", rightShadow);
    fields.Required("bottomShadow", bottomShadow);
    fields.Required("angleShadow", angleShadow);
  }

 private:
  void ShowLook(Sides blocks) override {
    const bool right = blocks.Has(WaterSideType::Right);
    const bool down = blocks.Has(WaterSideType::Down);
    angleShadow->SetActive(!right && !down);
    bottomShadow->SetActive(right && !down);
    rightShadow->SetActive(!right && down);
  }

  engine::Ref<engine::Object> rightShadow;
  engine::Ref<engine::Object> bottomShadow;
  engine::Ref<engine::Object> angleShadow;
};

}  // namespace Scripts
