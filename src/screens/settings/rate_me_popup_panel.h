#pragma once

#include <vector>

#include "core/ui/ui_panel.h"

namespace Scripts {

/// Asks for a rating in the store. The marks that the player lights here go nowhere.
class RateMePopupPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  void UpdatePanel();
  void LightMarks(int count);
  void Report(const char* state) const;
  void OnSendButtonClick();
  void OnLaterButtonClick();
  void OnNeverButtonClick();

  // Paired by index. The last image in each is the lit mark, over the empty one.
  std::vector<engine::Ref<engine::Object>> stars;
  std::vector<engine::Ref<engine::Object>> hearts;
  int rateMeAttempts = 0;
};

}  // namespace Scripts
