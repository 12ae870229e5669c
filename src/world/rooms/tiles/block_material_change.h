#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Scripts {

/// One look of a block, and its weight in the draw.
struct BlockSelectionChance {
  engine::Ref<engine::Object> block;
  float chance = 1;

  void Describe(engine::Fields& fields);
};

/// Shows one of a block's looks, so that a wall of blocks does not repeat itself.
class BlockMaterialChange : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  std::vector<BlockSelectionChance> blocksByChance;
};

}  // namespace Scripts
