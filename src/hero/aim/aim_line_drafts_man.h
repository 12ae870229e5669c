#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Scripts {

/// A developer's aid that traces where a bouncing shot would go. Its lines are no part of the game's picture.
class AimLineDraftsMan : public engine::Component {
 public:
  struct DebugLine {
    engine::Vec3 from;
    engine::Vec3 to;
    engine::Color color;
  };

  void Describe(engine::Fields& fields) override;

  /// This frame's: each stretch of the shot in yellow, followed by the normal at its end in black.
  const std::vector<DebugLine>& Lines() const { return lines; }

 private:
  void OnFrame() override;

  engine::Ref<engine::Object> playerTransform;
  engine::LayerMask collidableLayers;
  std::vector<DebugLine> lines;
};

}  // namespace Scripts
