#pragma once

#include <string>

namespace Scripts {

/// The offer of a room's figure has closed, and the figure hides.
struct DisableNpc {};

/// A toast in the in-run display.
struct ShowNotificationEvent {
  std::string TipName;
  std::string TipText;
};

/// The wheel has stopped on experience; the room's figure throws the orbs.
struct DropExperience {
  int ExperienceCount = 0;
};

}  // namespace Scripts
