#pragma once

#include "framework/singleton.h"

namespace Brimsel {

/// Decides which milestones the outside services hear of: launches, purchases and the first rewarded videos.
class LoggingTcrHelper : public Singleton<LoggingTcrHelper> {
 public:
  /// The start-up hook.
  static void BeforeSceneLoad();

  /// The videos that were watched to their reward.
  int RvCount() const;
  /// 1 until a whole day has passed since the first launch.
  int DayOfPlaying() const;

  void LogTutorialComplete();
  void LogLevelComplete(int completedLevel);
};

}  // namespace Brimsel
