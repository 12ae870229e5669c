#pragma once

#include "engine/scene/component.h"
#include "hero/ultimates/ultimate_events.h"

namespace engine {
class Image;
class Text;
class Widget;
}  // namespace engine

namespace Scripts {

/// The ultimate's charge: a light sweeps across the bar while it is full, and the name flashes up when it is cast.
class UltimateBarController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnPlayerUltimateUpdate(const UpdatePlayerUltimateProgressEvent& event);
  void OnUltimateStart(const OnUltimateUseEvent& event);
  void Sweep();
  void ParkLight();

  engine::Ref<engine::Image> ultimateProgressBar;
  engine::Ref<engine::Widget> blinkingObject;
  engine::Ref<engine::Object> bulletTextRect;
  engine::Ref<engine::Object> timeTextRect;
  /// Siblings of the light.
  engine::Ref<engine::Widget> leftCornerRoot;
  engine::Ref<engine::Widget> rightCornerRoot;
  engine::Ref<engine::Text> firstNamePart;
  engine::Ref<engine::Text> secondNamePart;
};

}  // namespace Scripts
