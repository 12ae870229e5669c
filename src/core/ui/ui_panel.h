#pragma once

#include <any>

#include "core/ui/panels_type.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace Palvanteer {

/// A window over a screen, open while its object is active. Nobody opens one by calling it: they publish a
/// `ShowPanelEvent`, which the `UIManager` serves.
class UIPanel : public engine::Component {
 public:
  PanelsType PanelType() const { return panelType; }

  /// Opens it. An override takes its content from `subData` and calls this.
  virtual void SetPanel(const std::any& subData);
  /// Asks to be closed. Buttons can call it by name.
  virtual void HidePanel();

  void Describe(engine::Fields& fields) override;

 private:
  PanelsType panelType{};
  engine::Ref<engine::Sound> onPanelOpenClip;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::UIPanel;
}  // namespace Scripts
