#pragma once

#include <vector>

#include "core/ui/panels_type.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
}

namespace Scripts {

class ButtonIconController;

/// The highlight of the tab bar, which glides to the selected tab and stays with it while that grows.
class ButtonSelectionController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void SetButtonIconsState(PanelsType type);

  engine::Ref<engine::Widget> buttonRect;
  std::vector<engine::Ref<ButtonIconController>> buttonsRect;
  /// A point of the screen away from every tab: the further the highlight is from it, the faster it moves.
  engine::Vec2 currentButton;

  engine::Ref<engine::Widget> rect;
};

}  // namespace Scripts
