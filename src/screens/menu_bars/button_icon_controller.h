#pragma once

#include "core/ui/panels_type.h"
#include "engine/scene/component.h"

namespace engine {
class Widget;
}

namespace Scripts {

/// One tab of the menu. While its page is the one shown it is twice as wide, with a larger icon and its name.
class ButtonIconController : public engine::Component {
 public:
  /// Whether a panel is one of the five pages; any other leaves the tabs as they are.
  static bool IsTabPanel(PanelsType type);

  engine::Widget& ButtonRect() const;
  PanelsType PanelType() const { return panelType; }

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void SetButtonIconsState(PanelsType type);

  PanelsType panelType{};
  engine::Ref<engine::Widget> buttonRect;
  engine::Ref<engine::Widget> iconRect;
  /// The icon takes the size and the place of one of these.
  engine::Ref<engine::Widget> activeIcon;
  engine::Ref<engine::Widget> disabledIcon;
  engine::Ref<engine::Object> tabNameText;
  /// The tab's stone, which gives way to the highlight behind it.
  engine::Ref<engine::Object> idleFace;
};

}  // namespace Scripts
