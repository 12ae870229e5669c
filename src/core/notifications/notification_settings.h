/*
 * Holds a notification's authored content and hands its texts out by reference, so they last only
 * as long as the asset.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Palvanteer {

/// The texts and the delay of one local notification.
class NotificationSettings : public engine::Asset {
 public:
  const std::string& ActionText() const { return actionText; }
  const std::string& BodyText() const { return bodyText; }
  const std::string& SmallIconId() const { return smallIconId; }
  const std::string& LargeIconId() const { return largeIconId; }
  int AdditionalSeconds() const { return additionalSeconds; }
  // Changes the loaded asset itself, so later schedules from the same settings use the new delay
  // too.
  void SetAdditionalSeconds(int value) { additionalSeconds = value; }

  void Describe(engine::Fields& fields) override;

 private:
  std::string actionText;
  std::string bodyText;
  int additionalSeconds = 0;
  std::string smallIconId;
  std::string largeIconId;
};

}  // namespace Palvanteer

namespace Scripts {
using Palvanteer::NotificationSettings;
}  // namespace Scripts
