#pragma once

namespace Palvanteer {

// Milestones for the attribution services, which name them in their own ways.

struct LevelStartEvent {
  int Level = 0;
};

struct LevelCompleteEvent {
  bool Success = false;
  int Level = 0;
  int Score = 0;
};

struct TutorialCompleteEvent {};
struct TutorialFirstButtonTappedEvent {};
struct PushNotificationsEnabledEvent {};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::LevelCompleteEvent;
using Palvanteer::LevelStartEvent;
using Palvanteer::PushNotificationsEnabledEvent;
using Palvanteer::TutorialCompleteEvent;
using Palvanteer::TutorialFirstButtonTappedEvent;
}  // namespace Scripts
