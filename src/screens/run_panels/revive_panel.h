#pragma once

#include "core/ui/ui_panel.h"
#include "screens/hud/collected_items.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Scripts {

/// The player has declined to be revived.
struct CancelReviveEvent {};

/// Offers a second life after the first fall of a run, for a video or for a revive that was bought. Time stands still.
class RevivePanel : public UIPanel {
 public:
  /// Takes the run's `CollectedItems`, to pass on to the results.
  void SetPanel(const std::any& subData) override;

  void Revive();
  void ReviveForFree();
  void ClosePanel();

  void Describe(engine::Fields& fields) override;

 private:
  void OnFrame() override;
  void RevivePlayer(bool isSuccess);
  void RaiseHero();

  engine::Ref<engine::Object> reviveFreeButton;
  engine::Ref<engine::Text> reviveFreeButtonText;
  engine::Ref<engine::Button> reviveRvButton;

  CollectedItems collectedItems;
};

}  // namespace Scripts
