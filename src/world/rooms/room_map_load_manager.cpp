/*
 * Builds rooms from map images and carries them from loading to clearing. Events lead to LoadRoom,
 * which readies the hero and the shell, removes old pieces and has GenerateLevel turn pixels into
 * objects; a routine then scans the path grid and StartRoom sets the game state. State changes
 * come back through OnGameStateChange, which opens the door on a cleared room or tears the run
 * down. The flags roomWasLoaded, saveWasLoaded and isAnyEnemy carry decisions between these steps,
 * so the order in which they change matters.
 */
#include "world/rooms/room_map_load_manager.h"

#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/math/custom_extensions.h"
#include "core/ui/load_next_room_event.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/pathfinding/path_grid.h"
#include "engine/render/camera.h"
#include "hero/choices/select_ability_panel_type.h"
#include "hero/controller/player_controller.h"
#include "hero/drops/drop_manager_behaviour.h"
#include "hero/run/run_events.h"
#include "hero/ultimates/ultimate_events.h"
#include "progression/heroes/hero_leveling_manager.h"
#include "progression/talents/talents_manager.h"
#include "world/enemies/enemy_controller.h"
#include "world/enemies/enemy_events.h"
#include "world/enemies/enemy_manager.h"
#include "world/locations/level_environment_settings.h"
#include "world/locations/location_events.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"
#include "world/rooms/figures/npc_behaviour.h"
#include "world/rooms/obstacles/dynamic_saw_tile.h"
#include "world/rooms/obstacles/static_spikes.h"
#include "world/rooms/room_events.h"
#include "world/rooms/room_layout.h"
#include "world/rooms/shell/location_object.h"
#include "world/rooms/tiles/water_tile_controller.h"

namespace Scripts {
namespace {

using engine::Object;
using engine::Random;
using engine::Vec3;

constexpr int kRoomsPerBoss = 10;
constexpr float kFigureDelay = 0.25f;
constexpr float kTutorialCharge = 100;

struct RoomBuilderState {
  engine::Ref<RoomMapLoadManager> instance;
};

const LevelEnvironmentSettings& Theme() { return LocationManager::CurrentLocation().CurrentLocationObject(); }

void MoveAlongRoom(Object& wall, float z) { wall.SetLocalPosition({0, wall.LocalPosition().y, z}); }

bool IsRarerFigureDrawn() { return CustomExtensions::GetRandomIndexByValueAsChance({30, 85}) == 0; }

}  // namespace

void MapObjectPreset::Describe(engine::Fields& fields) {
  fields.Required("mapObjectType", mapObjectType);
  fields("mapObjectTemplate", mapObjectTemplate);
  fields.Required("mapObjectColor", mapObjectColor);
}

void TutorialRoom::Describe(engine::Fields& fields) {
  fields("text", text);
  fields.Required("room", room);
}

RoomMapLoadManager* RoomMapLoadManager::Instance() { return engine::State<RoomBuilderState>().instance.Get(); }

void RoomMapLoadManager::Describe(engine::Fields& fields) {
  fields.Required("dropManagerBehaviour", dropManagerBehaviour);
  fields("roomObstacleDamagePercent", roomObstacleDamagePercent);
  fields.Required("mapObjectPresets", mapObjectPresets);
  fields.Required("tutorialText", tutorialText);
  fields.Required("tutorialRooms", tutorialRooms);
  fields.Required("grid", grid);
  fields.Required("cam", cam);
  fields.Required("angelTemplate", angelTemplate);
  fields.Required("wheelTemplate", wheelTemplate);
  fields.Required("devilTemplate", devilTemplate);
  fields.Required("scrollShadowTraderTemplate", scrollShadowTraderTemplate);
  fields.Required("mimicTemplate", mimicTemplate);
  fields("aimObject", aimObject);
}

void RoomMapLoadManager::OnCreate() {
  engine::State<RoomBuilderState>().instance = this;
  PubSubManager::RegisterListener<LoadNextRoomEvent>({this, &RoomMapLoadManager::LoadRoom}, true);
  PubSubManager::RegisterListener<LoadSavedRoomEvent>({this, &RoomMapLoadManager::LoadSavedRoom}, true);
  PubSubManager::RegisterListener<SpawnAdditionalEnemiesEvent>({this, &RoomMapLoadManager::SpawnEnemies}, true);
  PubSubManager::RegisterListener<LocationChangeEvent>({this, &RoomMapLoadManager::OnLocationChange}, true);
  PubSubManager::RegisterListener<GameStateChangeEvent>({this, &RoomMapLoadManager::OnGameStateChange}, true);
}

void RoomMapLoadManager::OnStart() { LoadTextures(LocationManager::CurrentLocation()); }

void RoomMapLoadManager::OnLocationChange(const LocationChangeEvent& event) { LoadTextures(*event.CurrentLocation); }

void RoomMapLoadManager::LoadTextures(const LocationPreset& location) {
  // The colour depends on the room index as well as the location, which is why LoadRoom asks for
  // it again with each room.
  cam->SetBackgroundColor(location.GetLocationTextures(float(LocationManager::CurrentRoomIndex())).camColor);
}

void RoomMapLoadManager::OnGameStateChange(const GameStateChangeEvent& event) {
  switch (event.GameState) {
    case GameState::Menu:
    case GameState::LevelFailed:
    case GameState::LocationComplete:
    case GameState::CalculateCollectedItems: return EndRun();
    // The figure arrives after a delay; stopping it here keeps a late one out of the room that
    // comes next.
    case GameState::PreGame: return figureRoutine.Stop();
    case GameState::LevelComplete: return CompleteRoom();
    default: return;
  }
}

void RoomMapLoadManager::LoadSavedRoom() {
  // Must be set before LoadRoom, because GenerateTile reads it during that call to leave the
  // enemies out. It stays up through the scan routine and is lowered at the end of StartRoom.
  saveWasLoaded = true;
  EnemyManager::CalculateAfterSaveLoad();
  LoadRoom();
}

void RoomMapLoadManager::LoadRoom() {
  // The flag is raised in StartRoom, some frames after this call, and lowered by CompleteRoom or
  // EndRun. A call in between builds the room anew, and GenerateLevel replaces the pending scan.
  if (roomWasLoaded) return;
  const bool isTutorial = !LocationManager::IsTutorialPassed();
  // The text may hang under the old shell, so it has to be taken off before PrepareShell can
  // destroy that shell.
  DetachTutorialText();
  if (!loadedPlayerObject) CreateHero();
  PrepareShell();
  tutorialText->Owner().SetActive(isTutorial);

  const LevelPreset& room = isTutorial ? GetTutorialLevel() : LocationManager::CurrentLevelPreset();
  currentTexture = room.LevelTexture();
  LoadTextures(LocationManager::CurrentLocation());
  ClearRoom();
  loadedLocationObject->SetDoorOpen(false);
  // Has to come before GenerateLevel, where CreateEnemy raises it again.
  isAnyEnemy = false;
  GenerateLevel(room);
}

void RoomMapLoadManager::CreateHero() {
  Object& hero = engine::Instantiate(*HeroLevelingManager::SelectedHero().HeroTemplate);
  hero.SetActive(true);
  loadedPlayerObject = hero;
  hero.Require<PlayerController>().AimObject(aimObject);
  dropManagerBehaviour->SetPlayerObject(hero);
  // Published last, so that listeners receive a hero who already has the aim object and is known
  // to the drop manager.
  PubSubManager::Publish(SetPlayerObjectEvent{hero});
}

void RoomMapLoadManager::PrepareShell() {
  // A standing shell is reused from room to room, and replaced only when the location asks for a
  // new environment. The request is then withdrawn, or the next room would replace the shell
  // again.
  if (loadedLocationObject && LocationManager::NeedToChangeLocationEnvironment()) {
    RemoveShell();
    LocationManager::SetNeedToChangeLocationEnvironment(false);
  }
  if (!loadedLocationObject) {
    loadedLocationObject = engine::Instantiate(*Theme().LocationObject()).Require<LocationObject>();
  }
}

void RoomMapLoadManager::RemoveShell() {
  if (!loadedLocationObject) return;
  // The field is emptied before the shell is switched off, so code that runs during the teardown
  // already finds no shell.
  Object& shell = std::exchange(loadedLocationObject, nullptr)->Owner();
  shell.SetActive(false);
  shell.Destroy();
}

const LevelPreset& RoomMapLoadManager::GetTutorialLevel() {
  // There are five lessons, so the index must be 0 to 4; at() throws for anything else.
  const TutorialRoom& lesson = tutorialRooms.at(LocationManager::CurrentRoomIndex());
  tutorialText->SetText(lesson.text);
  // Compares addresses, which works only because lesson is a reference into the array; a copy
  // would never match.
  if (&lesson == &tutorialRooms.back()) {
    PubSubManager::Publish<GetUltyForTutorialEvent>();
    PubSubManager::Publish(IncreaseUltimateProgressEvent{kTutorialCharge});
  }
  return lesson.room;
}

void RoomMapLoadManager::GenerateLevel(const LevelPreset& room) {
  const RoomLayout layout(*currentTexture);
  MoveAlongRoom(loadedLocationObject->BackWall(), -layout.HalfDepth());
  MoveAlongRoom(loadedLocationObject->FrontWall(), layout.HalfDepth());
  loadedPlayerObject->SetPosition(layout.HeroStart());
  for (int x = 0; x < currentTexture->Width(); ++x) {
    for (int y = 0; y < currentTexture->Height(); ++y) GenerateTile(room, x, y);
  }
  // An earlier routine that is still waiting would otherwise go on to start this room a second
  // time.
  scanRoutine.Stop();
  scanRoutine = StartRoutine(SkipFrameBeforeScan());
}

void RoomMapLoadManager::GenerateTile(const LevelPreset& room, int x, int y) {
  const engine::Color pixel = currentTexture->Pixel(x, y);
  // Fully transparent pixels are empty cells.
  if (pixel.a <= 0) return;
  // In a map 11 wide and 16 high, HalfDepth is 16 * 1.25 / 2 = 10, so pixel (0, 0) lands at x -5,
  // z -9.3 and pixel (10, 15) at x 5, z 9.45.
  const Vec3 cell = RoomLayout(*currentTexture).Cell(x, y);
  for (const MapObjectPreset& preset : mapObjectPresets) {
    // The colour must match exactly; a pixel that matches no preset places nothing.
    if (preset.mapObjectColor != pixel) continue;
    if (preset.mapObjectType == MapObjectType::EnemySpawnPoint && !saveWasLoaded) {
      const LevelPreset::Templates& enemies = room.AvailableEnemyTemplates();
      if (enemies.empty()) return;
      const auto& enemy = enemies[Random::Range(0, int(enemies.size()))];
      // An empty entry in the list, when drawn, leaves the spawn point without an enemy. Either
      // way the code goes on, so the theme's element for a spawn point can still be placed in the
      // same cell.
      if (enemy) CreateEnemy(*enemy, cell);
    }
    const engine::Template* element = Theme().MapElementByType(preset.mapObjectType);
    if (!preset.mapObjectTemplate || !element) return;
    const Object& placed = Place(*element, cell);
    if (auto* water = placed.Get<WaterTileController>()) water->SetTileAtlas(Theme().WaterAtlas());
    if (auto* spikes = placed.Get<StaticSpikes>()) spikes->SetUpValues(roomObstacleDamagePercent);
    for (DynamicSawTile* tile : placed.GetAllInChildren<DynamicSawTile>()) tile->SetLevelGenerator();
  }
}

Object& RoomMapLoadManager::Place(const engine::Template& source, const Vec3& position) {
  // Created inactive so that the piece is already in position and on the list when it is
  // activated. Needs a shell, since the position is local to it; callers that can run without one
  // check first.
  Object& placed = engine::InstantiateInactive(source, &loadedLocationObject->Owner());
  placed.SetLocalPosition(position);
  // This list is what ClearRoom destroys, so a piece made by another route would outlive its room.
  instantiatedObjects.emplace_back(placed);
  placed.SetActive(true);
  return placed;
}

EnemyController* RoomMapLoadManager::CreateEnemy(const engine::Template& enemyTemplate, const Vec3& position) {
  if (!loadedLocationObject) return nullptr;
  // StartRoom reads this to choose between a fight and an open door. SpawnEnemies goes straight to
  // Place and leaves it alone.
  isAnyEnemy = true;
  return Place(enemyTemplate, position).Get<EnemyController>();
}

void RoomMapLoadManager::SpawnEnemies(const SpawnAdditionalEnemiesEvent& event) {
  if (!loadedLocationObject || !event.EnemyTemplate) return;
  const Vec3 direction = engine::FromYaw(Random::Range(0.0f, 360.0f)) * engine::kForward;
  // The small random offset, 0.1 to 0.25 units, keeps enemies that are spawned at one point from
  // standing exactly inside each other.
  Place(*event.EnemyTemplate, event.position + direction * Random::Range(0.1f, 0.25f));
}

engine::Routine RoomMapLoadManager::SkipFrameBeforeScan() {
  // Layout and index are taken before the first wait, so they describe the room that started this
  // routine.
  const RoomLayout layout(*currentTexture);
  const int roomIndex = LocationManager::CurrentRoomIndex();
  co_await engine::NextFrame{};

  if (!LocationManager::IsTutorialPassed()) {
    tutorialText->Owner().SetParent(&loadedLocationObject->Owner());
    tutorialText->Owner().SetLocalPosition(layout.TutorialText());
  }
  grid->SetDimensions(layout.GridWidth(), layout.GridDepth(), 1);
  grid->Scan();
  // A restored room gets no second angel; the same condition holds back the mimic below.
  if (LocationManager::CurrentRoomType() == RoomType::BonusLevel && !saveWasLoaded) {
    Place(*angelTemplate, layout.Angel());
  }
  engine::WorldText& number = loadedLocationObject->CurrentLevelText();
  number.Owner().SetActive(roomIndex > 0);
  number.SetText(std::to_string(roomIndex));
  co_await engine::NextFrame{};

  // True for rooms 9, 19, 29 and so on: 19 % 10 is 9.
  const bool isBeforeBoss = roomIndex % kRoomsPerBoss == kRoomsPerBoss - 1;
  if (isBeforeBoss && !saveWasLoaded) Place(*mimicTemplate, layout.Mimic());
  // From the menu, StartRoom is passed over: no fight begins, and roomWasLoaded stays down, so the
  // next LoadRoom is not refused.
  if (GameStateManager::CurrentState() == GameState::Menu) {
    co_await engine::NextFrame{};
    GameStateManager::SetCurrentState(GameState::LevelComplete);
  } else {
    StartRoom();
  }
}

void RoomMapLoadManager::StartRoom() {
  const bool isEntry = LocationManager::CurrentRoomIndex() <= 0;
  const bool isPeaceful = isEntry || saveWasLoaded || LocationManager::CurrentRoomType() == RoomType::BonusLevel;
  // Raised before the state changes, because LevelComplete leads to CompleteRoom, which lowers it.
  // In the opposite order a peaceful room would stay marked as standing and block the next load.
  roomWasLoaded = true;
  // The first room, a restored room and a bonus room count as cleared at once, even if the map
  // placed enemies.
  GameStateManager::SetCurrentState(isAnyEnemy && !isPeaceful ? GameState::Game : GameState::LevelComplete);
  if (isEntry && TalentsManager::ValueOf(TalentType::Honor) == 1) {
    PubSubManager::Publish(ShowPanelEvent{PanelsType::ChoseAbilityLevelUp,
                                          SetSelectAbilityPanelType{SelectAbilityPanelType::BonusAbility, 0}});
  }
  // Lowered only now, since CompleteRoom may run during the state change and uses it to hold back
  // the figure.
  saveWasLoaded = false;
}

void RoomMapLoadManager::CompleteRoom() {
  // The index has already moved on, so 5 means that lessons 0 to 4 are done.
  if (!LocationManager::IsTutorialPassed() && LocationManager::CurrentRoomIndex() >= std::ssize(tutorialRooms)) {
    LocationManager::TutorialWasPassed();
  }
  roomWasLoaded = false;
  // After the last room, the end of the location has been heard first and has taken the shell.
  if (!loadedLocationObject) return;

  // The location has moved on already.
  const int cleared = LocationManager::CurrentRoomIndex() - 1;
  // With the index at 11, the cleared room is 10 and a figure comes; at 1 it is room 0, which the
  // test for more than zero rules out.
  if (!saveWasLoaded && cleared > 0 && cleared % kRoomsPerBoss == 0) figureRoutine = StartRoutine(SpawnNPC());
  loadedLocationObject->SetDoorOpen(true);
}

engine::Routine RoomMapLoadManager::SpawnNPC() {
  co_await engine::Seconds{kFigureDelay};
  // Up to two separate draws: the first decides on the devil, and only if it fails does the second
  // choose between the trader and the wheel.
  const auto& figure = IsRarerFigureDrawn()   ? devilTemplate
                       : IsRarerFigureDrawn() ? scrollShadowTraderTemplate
                                              : wheelTemplate;
  // Each of the three templates needs an NpcBehaviour on its root for this.
  Place(*figure, RoomLayout(*currentTexture).Figure()).Require<NpcBehaviour>().RegisterDropExperienceEvent();
}

void RoomMapLoadManager::ClearRoom() {
  // The list is swapped out first, so a piece placed during the teardown joins the new list and
  // does not disturb the loop.
  for (const auto& placed : std::exchange(instantiatedObjects, {})) {
    // Pieces are children of the shell and may have gone with it.
    if (!placed) continue;
    placed->SetActive(false);
    placed->Destroy();
  }
}

void RoomMapLoadManager::EndRun() {
  // Both routines use the shell and the map, so they are stopped before anything is taken away.
  // Several states lead here one after another; the null checks make a repeated call harmless.
  scanRoutine.Stop();
  figureRoutine.Stop();
  if (loadedPlayerObject) std::exchange(loadedPlayerObject, nullptr)->Destroy();
  DetachTutorialText();
  RemoveShell();
  ClearRoom();
  roomWasLoaded = false;
  saveWasLoaded = false;
}

void RoomMapLoadManager::DetachTutorialText() {
  tutorialText->Owner().SetActive(false);
  tutorialText->Owner().SetParent(nullptr);
}

}  // namespace Scripts
