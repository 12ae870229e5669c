/*
 * Keeps a count of energy points and a countdown to the next one in a single shared state.
 * `Initialize` loads both and then passes the time spent away to `ChangeEnergyTimeValue`, the same
 * method that a component calls on each frame while the countdown runs. Spending starts the
 * countdown if it stands, and a gift that fills the count stops it. The count is saved whenever it
 * changes, the remaining wait only when focus or pause changes.
 */
#include "progression/energy/game_energy_manager.h"

#include <algorithm>
#include <limits>

#include "core/events/pub_sub_manager.h"
#include "core/notifications/notifications_manager.h"
#include "core/offline/offline_manager.h"
#include "core/start_up/template_manager.h"
#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "framework/global_context.h"

namespace Scripts {
namespace {

using engine::SaveFile;

constexpr char kEnergyKey[] = "GES";
constexpr char kRestoreTimeKey[] = "GETS";
constexpr int kRequiredTimeForPoint = 720;
/// A point that takes no time would be given without end.
constexpr Brimsel::FlightRange<int> kPointTimes{1, Brimsel::FlightRanges::WHOLE_SECONDS.highest};

struct EnergyState {
  int requiredTimeForPointValue = kRequiredTimeForPoint;
  int energyCount = 0;
  float energyRestoreTime = 0;
  /// Absence that has not become points yet. What a full count leaves of it is paid out with the next point.
  float offlineTime = 0;
  engine::Ref<NotificationSettings> notificationSettingsForEnergy;
};
EnergyState& Self() { return engine::State<EnergyState>(); }

/// Runs the timer, whatever the time scale.
class GameEnergyBehaviour : public engine::Component {
  void OnFrame() override {
    // A countdown at 0 stands still. Without this check, a count below full could gain a point on
    // every frame, since `ChangeEnergyTimeValue` takes 0 or less as a finished wait.
    if (Self().energyRestoreTime > 0) GameEnergyManager::ChangeEnergyTimeValue(engine::Time::UnscaledDelta());
  }
  void OnFocus(bool) override { GameEnergyManager::SaveRestoreTime(); }
  void OnPause(bool) override { GameEnergyManager::SaveRestoreTime(); }
};

bool IsFull() { return Self().energyCount >= GameEnergyManager::kFullEnergy; }

void AddPoints(int points) {
  Self().energyCount += points;
  SaveFile::Save(kEnergyKey, Self().energyCount);
}

void Announce() { PubSubManager::Publish(GameEnergyChaneEvent{float(Self().energyCount), Self().energyRestoreTime}); }

// The points go in first, because `IsFull` has to judge the new count. From 13 a gift of 5 makes
// 18 and the countdown goes on; from 17 it makes 22 and the countdown stops.
void Give(int points) {
  AddPoints(points);
  if (IsFull()) Self().energyRestoreTime = 0;
  Announce();
}

}  // namespace

void GameEnergyManager::Initialize() {
  EnergyState& self = Self();
  // Has to be settled before the saved wait is loaded, as it is that wait's upper bound.
  self.requiredTimeForPointValue = Brimsel::GlobalContext::Flight().GetFlightValue(
      "CooldownConfig", "EnergyPointTime", "CooldownAmountInSeconds", kRequiredTimeForPoint, kPointTimes);
  self.notificationSettingsForEnergy =
      engine::Assets::Load<NotificationSettings>("NotificationSystemSettings/Notification Settings For Energy");
  // A negative absence would lengthen the wait, since `ChangeEnergyTimeValue` subtracts it.
  self.offlineTime = std::max(OfflineManager::OfflineTime(), 0.0f);
  PubSubManager::RegisterListener<GoToOfflineEvent>(&OnGoToOffline, true);

  // Nothing spends below 0, and no wait is longer than a point's.
  self.energyCount = SaveFile::LoadWithin(kEnergyKey, kFullEnergy, 0, SaveFile::kMostCount);
  const float longestWait = float(self.requiredTimeForPointValue);
  self.energyRestoreTime =
      IsFull() ? 0 : SaveFile::LoadWithin(kRestoreTimeKey, 0.0f, std::numeric_limits<float>::lowest(), longestWait);
  TemplateManager::InitializeManagerBehaviour<GameEnergyBehaviour>();
  ChangeEnergyTimeValue(self.offlineTime);
}

int GameEnergyManager::EnergyCount() { return Self().energyCount; }

float GameEnergyManager::EnergyRestoreTime() { return Self().energyRestoreTime; }

void GameEnergyManager::DegreaseEnergy() {
  // A wait that has already begun is kept: with 300 seconds left, paying for another run leaves
  // 300.
  if (EnergyRestoreTime() <= 0) Self().energyRestoreTime = float(Self().requiredTimeForPointValue);
  AddPoints(-kRunCost);
  Announce();
}

void GameEnergyManager::IncreaseEnergy() { Give(kSmallGift); }

void GameEnergyManager::RestoreEnergy() { Give(kFullEnergy); }

void GameEnergyManager::ChangeEnergyTimeValue(float timeDegrees) {
  if (IsFull()) return;
  EnergyState& self = Self();
  self.energyRestoreTime -= timeDegrees;
  if (self.energyRestoreTime <= 0) {
    AddPoints(1);
    self.energyRestoreTime = 0;
    if (!IsFull()) {
      self.energyRestoreTime = float(self.requiredTimeForPointValue);
      self.offlineTime -= self.energyRestoreTime;
      // Each nested call gives at most one point and the chain ends at a full count, so from 0 it
      // gives no more than 20. With 720 seconds a point, all still to wait, and 1000 seconds away,
      // the first call gives a point and passes on 280, and the second leaves a wait of 440.
      self.offlineTime > 0 ? ChangeEnergyTimeValue(self.offlineTime) : OfflineManager::ResetLastTimeOnline();
    }
  }
  // Nested calls announce first, so the outer ones repeat the final numbers.
  Announce();
}

void GameEnergyManager::SaveRestoreTime() { SaveFile::Save(kRestoreTimeKey, EnergyRestoreTime()); }

void GameEnergyManager::OnGoToOffline() {
  if (IsFull()) return;
  // The point being waited for is left out, as its remaining time is added by itself. At 17 points
  // with 300 seconds left, 2 later points of 720 seconds make 1740 in all.
  const int laterPoints = kFullEnergy - 1 - EnergyCount();
  NotificationSettings& notification = *Self().notificationSettingsForEnergy;
  notification.SetAdditionalSeconds(int(EnergyRestoreTime()) + laterPoints * Self().requiredTimeForPointValue);
  NotificationsManager::ScheduleNotification(notification);
}

}  // namespace Scripts
