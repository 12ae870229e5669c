// Revives, the wheel's daily videos, and the first day of play.
#include "engine/storage/save_file.h"
#include "engine/time/clock.h"
#include "hero/run/run_state.h"
#include "world/locations/location_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;

constexpr std::string_view kBoughtRevivesKey = "SCRC";
constexpr std::string_view kWheelVideosKey = "RRFW";
constexpr std::string_view kWheelDayKey = "LSDT";
constexpr std::string_view kFirstDayKey = "FLD";

constexpr int kWheelVideosADay = 5;

engine::DateTime Today() { return engine::Clock::Now().Date(); }

// Keeps one room and one source, so a second revive in a run replaces what the first one left for
// the analytics.
void RecordRevive(std::string source) {
  Run& run = CurrentRun();
  run.reviveRoomIndex = LocationManager::CurrentRoomIndex();
  run.reviveWasUsed = true;
  run.reviveSource = std::move(source);
}

}  // namespace

void RunState::LoadAllowances() {
  collectedRevivesCount = SaveFile::LoadCount(kBoughtRevivesKey);

  // With no saved count the full five apply, and a missing day reads as today, so the refill below
  // is skipped. On a later day the refill saves the new day along with the count, which keeps it
  // to once a day.
  remainRvForWheel = float(SaveFile::Load(kWheelVideosKey, kWheelVideosADay));
  if (Today() > SaveFile::Load(kWheelDayKey, Today()).Date()) PlayerLevelManager::SetRemainRvForWheel(kWheelVideosADay);

  firstLoadDate = SaveFile::Load(kFirstDayKey, Today());
  // Written only when the key is missing, so later launches keep the first day.
  if (!SaveFile::KeyExists(kFirstDayKey)) SaveFile::Save(kFirstDayKey, firstLoadDate);
}

// With no video revive left it records nothing at all.
void PlayerLevelManager::OnPlayerRevive() {
  if (CurrentRun().revivesCount <= 0) return;
  --CurrentRun().revivesCount;
  RecordRevive("rv");
}

// Takes one from the bought revives and leaves `revivesCount`, which is for videos, as it is.
void PlayerLevelManager::OnPlayerReviveForCollected() {
  CollectRevives(-1);
  RecordRevive("purchased");
}

// A negative number spends. The new count is saved at once, as it outlasts the run.
void PlayerLevelManager::CollectRevives(int addRevivesCount) {
  RunState::Get().collectedRevivesCount += addRevivesCount;
  SaveFile::Save(kBoughtRevivesKey, CollectedRevivesCount());
}

int PlayerLevelManager::CollectedRevivesCount() { return RunState::Get().collectedRevivesCount; }
int PlayerLevelManager::RevivesCount() { return CurrentRun().revivesCount; }
bool PlayerLevelManager::ReviveWasUsed() { return CurrentRun().reviveWasUsed; }
int PlayerLevelManager::ReviveRoomIndex() { return CurrentRun().reviveRoomIndex; }
const std::string& PlayerLevelManager::ReviveSource() { return CurrentRun().reviveSource; }

float PlayerLevelManager::RemainRvForWheel() { return RunState::Get().remainRvForWheel; }

// The day goes with the count, since `LoadAllowances` compares it with today to decide on a
// refill.
void PlayerLevelManager::SetRemainRvForWheel(float value) {
  RunState::Get().remainRvForWheel = value;
  SaveFile::Save(kWheelDayKey, Today());
  SaveFile::Save(kWheelVideosKey, int(value));
}

// Both sides are cut to the day, so a first start at 23:00 gives 1 after midnight, and 0 until
// then.
int PlayerLevelManager::FirstLoadDate() { return (Today() - RunState::Get().firstLoadDate.Date()).Days(); }

}  // namespace Scripts
