/*
 * Forwards two game events to whichever helper the template is given. Initialize registers static
 * handlers, so no manager object has to exist, and the helper's instance is looked up when an
 * event arrives. Whether an early event is queued is up to that helper.
 */
#pragma once

#include <string>

#include "core/analytics/milestone_events.h"
#include "core/events/pub_sub_manager.h"
#include "services/tracking/facebook_helper.h"
#include "services/tracking/firebase_helper.h"
#include "services/tracking/tenjin_helper.h"

namespace Brimsel {

/// Tells one outside service of the tutorial's end and of certain rooms.
template <class Helper>
class MilestoneManager {
 public:
  static void Initialize() {
    Palvanteer::PubSubManager::RegisterListener<Palvanteer::TutorialCompleteEvent>(&OnTutorialComplete, false);
    Palvanteer::PubSubManager::RegisterListener<Palvanteer::LevelCompleteEvent>(&OnLevelComplete, false);
  }

 private:
  static constexpr int kReportedRooms[] = {5, 10, 20, 30};

  static void OnTutorialComplete() { Helper::Instance().LogEvent("tutorial_complete"); }

  static void OnLevelComplete(const Palvanteer::LevelCompleteEvent& event) {
    // The listed rooms differ, so a level sends one event at most: level 10 sends
    // "room_cleared_10", and level 11 sends nothing.
    for (const int room : kReportedRooms) {
      if (event.Level == room) Helper::Instance().LogEvent("room_cleared_" + std::to_string(room));
    }
  }
};

using FacebookManager = MilestoneManager<FacebookHelper>;
using TenjinManager = MilestoneManager<TenjinHelper>;
using FirebaseManager = MilestoneManager<FirebaseHelper>;

}  // namespace Brimsel
