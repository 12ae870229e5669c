/*
 * Keeps track of the player's location, room and unlocked progress in one shared LocationState
 * behind static functions. Initialize loads the saves and the locations, then listens for game
 * states, which drive the rest: a completed level leads to the next room, a failed one only
 * records progress, and going past the last room completes the location. SetCurrentRoom derives
 * the room's type, preset and enemy numbers from the location and index as they stand when it is
 * called, so a new index takes effect only through it.
 */
#include "world/locations/location_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/assets.h"
#include "engine/storage/save_file.h"
#include "hero/drops/drop_object.h"
#include "hero/run/player_level_manager.h"
#include "progression/inventory/inventory_manager.h"
#include "progression/items/item_data.h"
#include "screens/hud/collected_items.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/level_environment_settings.h"
#include "world/locations/location_events.h"
#include "world/locations/location_preset.h"
#include "world/locations/location_progress.h"
#include "world/locations/location_rewards_settings.h"
#include "world/locations/monster_spawn_manager.h"

namespace Scripts {
namespace {

using engine::SaveFile;
using engine::Vec2;

constexpr std::string_view kTutorialKey = "ITP";
constexpr std::string_view kRecordKey = "ProgressRecord";
constexpr std::string_view kHardModeKey = "HARDMODEOPEN";
constexpr std::string_view kRewardIndexKey = "CurrentRewardIndex";
constexpr int kRoomsPerBoss = 10;
constexpr int kRoomsPerBonus = 5;
/// Hard mode opens when a location is completed while so many are unlocked.
constexpr int kLocationsForHardMode = 3;

struct LocationState {
  std::vector<engine::Ref<LocationPreset>> allLocations;
  engine::Ref<LocationPreset> currentLocation;
  engine::Ref<LocationRewardsSettings> locationRewards;

  // Room 0 is the start. After the last room is completed, this stands one past kLastRoom.
  int currentRoomIndex = 0;
  int currentRoomTextureIndex = 0;
  RoomType currentRoomType = RoomType::Default;
  LevelPreset currentLevelPreset;
  engine::Ref<engine::Template> currentLocationObject;
  bool needToChangeLocationEnvironment = false;
  // True from the loading of a saved run until the next PreGame or Menu. While it is set,
  // completing a level does not advance the index.
  bool saveWasLoaded = false;

  LocationProgress normal;
  LocationProgress hard;
  // The location's index in x, the last cleared room in y.
  Vec2 progressRecord;
  bool isTutorialPassed = false;
  bool isFirstWin = false;
  bool hardModeEnable = false;
  bool locationComplete = false;
};

LocationState& Self() { return engine::State<LocationState>(); }

DifficultyType Difficulty() { return GameDifficultyManager::Instance().CurrentDifficultyType(); }

// Returns a reference into the shared state, so what a caller changes stays changed.
LocationProgress& ProgressIn(DifficultyType type) {
  return type == DifficultyType::HardMode ? Self().hard : Self().normal;
}

// The order of the tests matters. Room 0 would pass as a multiple of ten, and room 10 is a
// multiple of five too, so bosses are tested before bonuses: 5 and 15 are bonus rooms, 10 and 20
// boss rooms.
RoomType TypeOfRoom(int roomIndex) {
  if (roomIndex == 0) return RoomType::Default;
  if (roomIndex % kRoomsPerBoss == 0) return RoomType::BossLevel;
  return roomIndex % kRoomsPerBonus == 0 ? RoomType::BonusLevel : RoomType::SimpleLevel;
}

void SetCurrentRoom() {
  LocationState& self = Self();
  self.currentRoomType = TypeOfRoom(self.currentRoomIndex);
  // The preset is renewed only further down, so a listener that is called at once would still find
  // the previous room's.
  PubSubManager::Publish(LocationRoomTypeChangeEvent{self.currentRoomType});

  const int world = self.currentLocation->LocationIndex();
  const std::vector<LevelPreset>& levels = self.currentLocation->LocationLevelsList();
  // Rooms beyond the authored list repeat its last level: with 20 levels, room 25 uses level 19.
  // The list must hold at least one, or the clamp has no valid range.
  const int level = std::clamp(self.currentRoomIndex, 0, int(levels.size()) - 1);
  // Waves that the spawn manager has for this level take precedence over the authored preset.
  self.currentLevelPreset = MonsterSpawnManager::HasWaves(world, level)
                                ? MonsterSpawnManager::GetPresetLevelPresentData(world, level)
                                : levels[level];
  // This takes the room's own index, not the clamped level, so rooms that share the last map can
  // still differ in their numbers.
  MonsterSpawnManager::UpdateStatMultipulier(world, self.currentRoomIndex);
}

void RecordProgress() {
  LocationState& self = Self();
  const int location = self.currentLocation->LocationIndex();
  // The current room is not cleared yet, so standing in room 8 records 7.
  const Vec2 cleared(location, std::min(self.currentRoomIndex - 1, LocationManager::kLastRoom));
  Vec2& record = self.progressRecord;
  // The location counts before the room: (2, 3) beats (1, 20), and within location 2 only a higher
  // room beats 3.
  if (record.x < cleared.x || (record.x == cleared.x && record.y < cleared.y)) record = cleared;
  SaveFile::Save(kRecordKey, record);
  ProgressIn(Difficulty()).Reach(location, self.currentRoomIndex);
}

void CompleteRoom() {
  LocationState& self = Self();
  // After a load the same room is set up again and the index stays; LeaveResumedRoom makes up for
  // the step at the next PreGame.
  if (!self.saveWasLoaded) {
    ++self.currentRoomIndex;
    LocationManager::SetCurrentLocationObject(self.currentLocation->CurrentLocationObject().LocationObject());
    self.isFirstWin = false;
    if (self.currentRoomIndex > LocationManager::kLastRoom) {
      // There is no room to set up past the last one, and progress is recorded by CompleteLocation
      // instead.
      GameStateManager::SetCurrentState(GameState::LocationComplete);
      return;
    }
  }
  SetCurrentRoom();
  RecordProgress();
}

void LeaveResumedRoom() {
  // The flag is cleared as it is read, so a PreGame without a load before it leaves the index
  // alone.
  if (!std::exchange(Self().saveWasLoaded, false)) return;
  ++Self().currentRoomIndex;
  SetCurrentRoom();
}

void CompleteLocation() {
  // Drops are gathered before the list below is built, so that those still lying about can be part
  // of it.
  DropObject::CollectAllLying();
  CollectedItems collected;
  for (const ItemData& item : PlayerLevelManager::CollectedItems()) {
    ItemReviewData& stored = collected.StoredItems->emplace_back(
        InventoryManager::GetWeaponSettings(item.ItemName, item.ItemRarity, item.LevelIndex, item.ItemBonuses));
    if (item.IsMaterial) stored.MaterialType = item.MaterialType;
  }
  RecordProgress();
  PubSubManager::Publish(ShowPanelEvent{PanelsType::ChapterClearedPanel, collected});
}

void OnGameStateChanged(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    // The flag goes first, or the next PreGame would take the new run for a resumed one and skip
    // its room 0.
    case GameState::Menu: Self().saveWasLoaded = false; return LocationManager::ResetRoomIndex();
    case GameState::PreGame: return LeaveResumedRoom();
    case GameState::LevelComplete: return CompleteRoom();
    case GameState::LevelFailed: return RecordProgress();
    case GameState::LocationComplete: return CompleteLocation();
    default: return;
  }
}

// Null when the saved index lies outside the list: with five challenges, index 5 stands for none.
const LocationRewards* CurrentChallenge() {
  const std::vector<LocationRewards>& challenges = Self().locationRewards->LocationRewardSettings();
  const int index = SaveFile::Load(kRewardIndexKey, 0);
  return index >= 0 && index < std::ssize(challenges) ? &challenges[index] : nullptr;
}

}  // namespace

void LocationManager::Initialize() {
  LocationState& self = Self();
  self.isTutorialPassed = SaveFile::Load(kTutorialKey, false);
  self.progressRecord = SaveFile::Load(kRecordKey, Vec2{0});
  self.hardModeEnable = SaveFile::Load(kHardModeKey, false);
  self.locationRewards = engine::Assets::Load<LocationRewardsSettings>("LocationRewards");
  self.allLocations = engine::Assets::LoadAll<LocationPreset>("Locations");
  // A current location is needed from here on, and an empty list could not supply one.
  if (self.allLocations.empty()) throw std::runtime_error("There is no location");
  // Both records need the number of locations, so they are built after loading and before
  // SetCurrentLocaion reads a selection from them. The listener comes last, when location and room
  // are set.
  self.normal = {DifficultyType::NormalMode, int(self.allLocations.size())};
  self.hard = {DifficultyType::HardMode, int(self.allLocations.size())};
  SetCurrentLocaion(Difficulty());
  SetCurrentRoom();
  PubSubManager::RegisterListener<GameStateChangeEvent>(&OnGameStateChanged, false);
}

int LocationManager::CurrentRoomIndex() { return Self().currentRoomIndex; }
RoomType LocationManager::CurrentRoomType() { return Self().currentRoomType; }
const LevelPreset& LocationManager::CurrentLevelPreset() { return Self().currentLevelPreset; }
int LocationManager::CurrentRoomTextureIndex() { return Self().currentRoomTextureIndex; }

void LocationManager::ResetRoomIndex() {
  Self().currentRoomIndex = 0;
  SetCurrentRoom();
}

// With a saved index of 7, room 7 is set up now, completing it keeps the index, and the next
// PreGame moves on to room 8.
void LocationManager::LoadSavedProgress(int roomIndex, int roomTextureIndex) {
  Self().saveWasLoaded = true;
  Self().currentRoomIndex = roomIndex;
  Self().currentRoomTextureIndex = roomTextureIndex;
  SetCurrentRoom();
}

bool LocationManager::IsTutorialPassed() { return Self().isTutorialPassed; }

void LocationManager::TutorialWasPassed() {
  Self().currentRoomIndex = 0;
  Self().isTutorialPassed = true;
  SaveFile::Save(kTutorialKey, true);
}

const engine::Ref<engine::Template>& LocationManager::CurrentLocationObject() { return Self().currentLocationObject; }

void LocationManager::SetCurrentLocationObject(engine::Ref<engine::Template> shell) {
  // The same shell again asks for no rebuilding. A null shell is let through and does mark a
  // change.
  if (shell && shell == Self().currentLocationObject) return;
  Self().currentLocationObject = std::move(shell);
  Self().needToChangeLocationEnvironment = true;
}

bool LocationManager::NeedToChangeLocationEnvironment() { return Self().needToChangeLocationEnvironment; }
void LocationManager::SetNeedToChangeLocationEnvironment(bool value) { Self().needToChangeLocationEnvironment = value; }

const std::vector<engine::Ref<LocationPreset>>& LocationManager::AllLocations() { return Self().allLocations; }
LocationPreset& LocationManager::CurrentLocation() { return *Self().currentLocation; }
int LocationManager::CurrentLocationIndex() { return CurrentLocation().LocationIndex(); }

// Unlike ChangeLocation, this publishes nothing and leaves the selection as it is.
void LocationManager::SetCurrentLocaion(DifficultyType type) {
  Self().currentLocation = Self().allLocations[ProgressIn(type).Selection()];
}

// Takes a position in the list, not a LocationIndex; one out of range throws. With a single
// location it does nothing and no event goes out.
void LocationManager::ChangeLocation(int position) {
  LocationState& self = Self();
  if (self.allLocations.size() < 2) return;
  self.currentLocation = self.allLocations.at(position);
  ProgressIn(Difficulty()).SetSelection(position);
  PubSubManager::Publish(LocationChangeEvent{self.currentLocation});
}

void LocationManager::OpenNextLocation() {
  LocationState& self = Self();
  const bool isHard = Difficulty() == DifficultyType::HardMode;
  LocationProgress& progress = ProgressIn(Difficulty());
  int unlocked = progress.UnlockedCount();
  if (!isHard) {
    // The count from before this win decides. A win that raises it from two to three does not open
    // hard mode yet; the next win in normal mode does.
    self.hardModeEnable = unlocked >= kLocationsForHardMode;
    SaveFile::Save(kHardModeKey, self.hardModeEnable);
  }
  if (unlocked < std::ssize(self.allLocations)) {
    // Only the newest unlocked location can give a first win: with three unlocked, winning at
    // index 3 counts, and replaying index 2 does not.
    self.isFirstWin = CurrentLocationIndex() >= unlocked;
    // Hard mode may not overtake normal mode. With three unlocked in both, a first win in hard
    // mode leaves its count at three.
    const bool isHeldBack = isHard && unlocked == self.normal.UnlockedCount();
    if (self.isFirstWin && !isHeldBack) ++unlocked;
  }
  self.locationComplete = true;
  progress.SetUnlockedCount(unlocked);
  // Turns the count into a position from zero: four unlocked selects position 3. Replaying an
  // older location therefore also ends at the newest.
  ChangeLocation(unlocked - 1);
}

int LocationManager::LocationUnlockedIndexNormal() { return Self().normal.UnlockedCount(); }
int LocationManager::LocationUnlockedIndexHardMode() { return Self().hard.UnlockedCount(); }
const std::vector<int>& LocationManager::ProgressForLocations_NormalMode() { return Self().normal.Rooms(); }
const std::vector<int>& LocationManager::ProgressForLocations_HardMode() { return Self().hard.Rooms(); }
Vec2 LocationManager::ProgressRecord() { return Self().progressRecord; }
bool LocationManager::IsFirstWin() { return Self().isFirstWin; }
bool LocationManager::HardModeEnable() { return Self().hardModeEnable; }
bool LocationManager::LocationComplete() { return Self().locationComplete; }
void LocationManager::SetLocationComplete(bool value) { Self().locationComplete = value; }

const LocationRewardsSettings& LocationManager::LocationRewards() { return *Self().locationRewards; }

bool LocationManager::CheckIfCanGetReward() {
  // This has to come first, because the goal without a challenge is (-1, -1), which an ordinary
  // record would pass.
  if (!CurrentChallenge()) return false;
  const Vec2 goal = GetCurrentGoalForReward();
  const Vec2 record = ProgressRecord();
  // For a goal of (2, 10), records of (2, 10) and (3, 1) are enough, while (2, 9) is not.
  return record.x > goal.x || (record.x == goal.x && record.y >= goal.y);
}

Vec2 LocationManager::GetCurrentGoalForReward() {
  const auto* challenge = CurrentChallenge();
  return challenge ? challenge->locationChallenge : Vec2{-1};
}

// Only announces the claim: it neither checks the goal nor moves the saved challenge index, so a
// caller asks CheckIfCanGetReward beforehand.
void LocationManager::GetReward() { PubSubManager::Publish<LocationChallengeRewardClaimed>(); }

}  // namespace Scripts
