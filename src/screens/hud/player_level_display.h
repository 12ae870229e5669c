#pragma once

#include "engine/scene/component.h"
#include "hero/run/run_events.h"

namespace engine {
class Image;
class Sound;
class Text;
}  // namespace engine

namespace Scripts {

/// A level was gained while the experience bar was hidden: the display as a whole is to open the choice.
struct ShowLevelUpPanel {};

/// The run's level and experience bar. When the bar has filled, it opens the choice of an ability.
class PlayerLevelDisplay : public engine::Component {
 public:
  static void OpenAbilityChoice();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  void OnPlayerExperienceChange(const PlayerExperienceChange& event);
  void OnPlayerLevelUp();
  void OnPlayerLevelMax();
  engine::Routine LevelUp();
  void ShowLevel();

  engine::Ref<engine::Text> playerCurrentLevelText;
  engine::Ref<engine::Image> playerLevelProgressBar;
  engine::Ref<engine::Sound> levelUpEffectSound;

  bool onCompleteBarAnimation = false;
  /// Levels whose choice has not been opened yet.
  int choicesOwed = 0;
};

}  // namespace Scripts
