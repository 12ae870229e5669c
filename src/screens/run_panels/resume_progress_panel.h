#pragma once

#include "core/ui/ui_panel.h"

namespace Scripts {

/// Asks, at a launch that finds a saved run, whether to go on with it.
class ResumeProgressPanel : public UIPanel {
 public:
  void Continue();
  /// Deletes the saved run.
  void ClosePanel();

  void Describe(engine::Fields& fields) override;
};

}  // namespace Scripts
