#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "world/locations/difficulty_type.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// The menu's main page: the selected location, how far it has been played, the next challenge, and Play.
class WorldPanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;

  /// Pays for a run and starts it, or opens the energy panel.
  void StartGame();
  void OnClickChangeDifficultyButton();
  void OpenLocationPreviewPanel();
  void OpenSettingsPreviewPanel();
  void ShowLocationChallengesPanel();
  void ShowOfflineEarningPanel();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  void LoadCurrentLocationData();
  void SetDifficultyState(DifficultyType difficultyType);
  void ShowDifficulty();

  engine::Ref<engine::Text> currentLocationNameText;
  engine::Ref<engine::Text> currentLocationNumberText;
  engine::Ref<engine::Image> currentLocationImage;
  engine::Ref<engine::Text> locationsChallengeText;
  engine::Ref<engine::Text> locationProgressText;
  engine::Ref<engine::Image> locationProgressBar;
  /// By `DifficultyType`.
  std::vector<engine::Ref<engine::Object>> difficultyButtons;
  engine::Ref<engine::Image> backGround;
};

}  // namespace Scripts
