#pragma once

#include "progression/talents/talent_settings.h"

namespace Scripts {

/// A talent and how often it has been raised.
struct Talent {
  engine::Ref<Scripts::TalentSettings> TalentSettings;
  int TalentLevel = 0;

  float GetTalentValue() const;
  bool CanRise() const { return TalentLevel == 0 || !TalentSettings->isASingleTalent; }
};

/// Listeners see the talent's new level, but the tree's old one.
struct TalentWasUpdatedEvent {
  const Talent* UpdatedTalent = nullptr;
};

}  // namespace Scripts
