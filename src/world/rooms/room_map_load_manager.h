#pragma once

#include <array>
#include <string>
#include <vector>

#include "world/locations/level_preset.h"
#include "world/rooms/map_object_type.h"

namespace engine {
class Camera;
class PathGrid;
class WorldText;
}  // namespace engine

namespace Palvanteer {
struct GameStateChangeEvent;
}

namespace Scripts {

class DropManagerBehaviour;
class EnemyController;
class LocationObject;
class LocationPreset;
struct LocationChangeEvent;
struct SpawnAdditionalEnemiesEvent;

/// What one colour of a map stands for. The template is never copied, but an entry without one places nothing.
struct MapObjectPreset {
  MapObjectType mapObjectType = MapObjectType::Block;
  engine::Ref<engine::Template> mapObjectTemplate;
  engine::Color mapObjectColor;

  void Describe(engine::Fields& fields);
};

/// A room of the first run, with the lesson that is written on its floor.
struct TutorialRoom {
  std::string text;
  LevelPreset room;

  void Describe(engine::Fields& fields);
};

/// The room builder: turns the current room's map into blocks, water, spikes and enemies, starts the fight, and opens
/// the door when it is won. It makes the hero with the first room of a run, and owns all that it places.
class RoomMapLoadManager : public engine::Component {
 public:
  /// The scene's one builder; null when there is none.
  static RoomMapLoadManager* Instance();

  void Describe(engine::Fields& fields) override;

  /// Does nothing while a room is standing that has not been cleared.
  void LoadRoom();
  /// Builds the room in which a run was saved, without its enemies.
  void LoadSavedRoom();
  /// Adds an enemy to the room, at a place in its shell.
  EnemyController* CreateEnemy(const engine::Template& enemyTemplate, const engine::Vec3& position);

  const engine::Ref<engine::MapImage>& CurrentTexture() const { return currentTexture; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnGameStateChange(const Palvanteer::GameStateChangeEvent& event);
  void OnLocationChange(const LocationChangeEvent& event);
  void SpawnEnemies(const SpawnAdditionalEnemiesEvent& event);

  void CreateHero();
  void PrepareShell();
  void RemoveShell();
  void LoadTextures(const LocationPreset& location);
  const LevelPreset& GetTutorialLevel();
  void GenerateLevel(const LevelPreset& room);
  void GenerateTile(const LevelPreset& room, int x, int y);
  engine::Object& Place(const engine::Template& source, const engine::Vec3& position);
  engine::Routine SkipFrameBeforeScan();
  void StartRoom();
  void CompleteRoom();
  engine::Routine SpawnNPC();
  void ClearRoom();
  void EndRun();
  void DetachTutorialText();

  engine::Ref<DropManagerBehaviour> dropManagerBehaviour;
  float roomObstacleDamagePercent = 0;
  std::vector<MapObjectPreset> mapObjectPresets;
  engine::Ref<engine::WorldText> tutorialText;
  std::array<TutorialRoom, 5> tutorialRooms;
  engine::Ref<engine::PathGrid> grid;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Template> angelTemplate;
  engine::Ref<engine::Template> wheelTemplate;
  engine::Ref<engine::Template> devilTemplate;
  engine::Ref<engine::Template> scrollShadowTraderTemplate;
  engine::Ref<engine::Template> mimicTemplate;
  engine::Ref<engine::Object> aimObject;

  engine::Ref<LocationObject> loadedLocationObject;
  engine::Ref<engine::Object> loadedPlayerObject;
  std::vector<engine::Ref<engine::Object>> instantiatedObjects;
  engine::Ref<engine::MapImage> currentTexture;
  engine::RoutineHandle scanRoutine;
  engine::RoutineHandle figureRoutine;
  bool roomWasLoaded = false;
  bool isAnyEnemy = false;
  bool saveWasLoaded = false;
};

}  // namespace Scripts
