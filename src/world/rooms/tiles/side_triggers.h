#pragma once

#include "core/tags.h"
#include "engine/scene/component.h"
#include "world/rooms/tiles/water_side_type.h"

namespace Scripts {

/// A probe in the middle of a neighbouring cell. It tells the tile above it when that cell is of the same kind.
class SideTrigger : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Takes a last look, and switches off. On a fast screen a room starts before the first physics step has reported.
  void Retire();

 protected:
  explicit SideTrigger(std::string_view neighbourTag) : neighbourTag(neighbourTag) {}

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  std::string_view neighbourTag;
  WaterSideType triggerType{};
};

class WaterSideTrigger : public SideTrigger {
 public:
  WaterSideTrigger() : SideTrigger(Tags::Water) {}
};

class BlockSideTrigger : public SideTrigger {
 public:
  BlockSideTrigger() : SideTrigger(Tags::Block) {}
};

}  // namespace Scripts
