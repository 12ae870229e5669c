#pragma once

#include "engine/scene/component.h"

namespace engine {
class Widget;
}

namespace Scripts {

/// Makes a badge squash and stretch, over and over.
class NotificationBadge : public engine::Component {
 private:
  void OnCreate() override;
  void OnEnable() override { Restart(); }
  void OnPhysicsStep() override;
  void Restart();

  engine::Ref<engine::Widget> objectTransform;
  engine::Vec2 startScale;
  engine::Vec2 transformedScale;
  bool isScaleDown = true;
  float localTime = 0;
};

}  // namespace Scripts
