/*
 * Checks rooms as the hero meets them: how they are built, opened, resumed and left, which figures
 * stand in them, and what traps, barrels and turrets do to the hero. Some tests enter a real room
 * with StartRun and GoToRoom, while others put single objects into a watched or empty fight. Rooms
 * change through published events and game states, and the tests let frames pass before they look
 * at the result. The test of the water pictures needs no room, since it only asks for names.
 */
#include "core/ui/load_next_room_event.h"
#include "core/ui/panel_events.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/storage/save_file.h"
#include "game/world/world_test.h"
#include "hero/choices/choice_events.h"
#include "hero/run/run_events.h"
#include "world/rooms/figures/npc_behaviour.h"
#include "world/rooms/obstacles/dynamic_saw_tile.h"
#include "world/rooms/obstacles/dynamic_turret.h"
#include "world/rooms/projectiles/enemy_bullet_behaviour.h"
#include "world/rooms/room_events.h"
#include "world/rooms/room_layout.h"
#include "world/rooms/shell/location_object.h"
#include "world/rooms/tiles/block_shadow_controller.h"
#include "world/rooms/tiles/water_tile_atlas.h"

namespace Scripts {
namespace {

using engine::Object;
using engine::Scene;
using engine::Vec3;
using testing::Each;
using testing::ElementsAre;
using testing::EventRecorder;
using testing::FloatNear;
using testing::SizeIs;
using testing::WorldTest;

class Rooms : public WorldTest {
 protected:
  static Object& Put(std::string_view path, Vec3 position) {
    return engine::Instantiate(engine::Assets::Load<engine::Template>(path), position);
  }
  static LocationObject& Shell() { return *Scene::FindComponent<LocationObject>(); }
  static int EnemyCount() { return int(EnemyManager::GetMultipleNearestEnemies({}).size()); }

  // PreGame has to come before the event: the event alone leaves a standing room as it is, which
  // the first test below relies on.
  void NextRoom() {
    GameStateManager::SetCurrentState(GameState::PreGame);
    PubSubManager::Publish<LoadNextRoomEvent>();
    RunFrames(4);
  }
};

TEST_F(Rooms, ARoomIsBuiltFromItsMapAndOpensWhenCleared) {
  StartRun();
  GoToRoom(1);
  // The expected places are computed from the map itself, so the checks hold for a room of any
  // depth.
  const RoomLayout layout(*RoomMapLoadManager::Instance()->CurrentTexture());
  EXPECT_FLOAT_EQ(Shell().FrontWall().Position().z, layout.HalfDepth());
  EXPECT_NEAR(Hero().Owner().Position().z, 2 - layout.HalfDepth(), 0.01f);
  EXPECT_EQ(Shell().CurrentLevelText().Text(), "1");
  EXPECT_FALSE(Shell().OpenedDoor().IsActive());
  const Object* first = EnemyManager::NearestEnemy(Vec3{});
  PubSubManager::Publish<LoadNextRoomEvent>();
  RunFrames(4);
  EXPECT_EQ(EnemyManager::NearestEnemy(Vec3{}), first) << "a standing room is not built again";

  ClearRoom();
  const EventRecorder<BlinkScreenEvent> exits;
  // This is 0.4 short of the front wall, in the open door. The hero stays there for five frames,
  // yet the exit may blink only once.
  Hero().Owner().SetPosition({0, 0, layout.HalfDepth() - 0.4f});
  RunFrames(5);
  EXPECT_EQ(exits.Count(), 1);
}

TEST_F(Rooms, TheMimicAndTheFiguresComeInTheirRooms) {
  StartRun();
  GoToRoom(5);
  // The angel's room has no fight, so it is complete as soon as it is entered.
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
  EXPECT_TRUE(Scene::Find("Angel(Clone)"));
  GoToRoom(9);
  EXPECT_TRUE(Scene::Find("Chest Mimic(Clone)"));
  ClearRoom();
  // The mimic's room brings no figure; the figure comes after room 10, which is cleared next.
  EXPECT_FALSE(Scene::FindComponent<NpcBehaviour>());
  NextRoom();
  ClearRoom();
  const engine::Ref<NpcBehaviour> figure = Scene::FindComponent<NpcBehaviour>();
  ASSERT_TRUE(figure);

  const EventRecorder<ShowPanelEvent> offers;
  const EventRecorder<ForceCollectExperience> orbs;
  // The factor of 0 takes the height away and puts the hero on the floor at the figure's place.
  Hero().Owner().SetPosition(figure->Owner().Position() * Vec3{1, 0, 1});
  RunFrames(5);
  EXPECT_EQ(offers.Count(), 1);
  // One drop comes before the figure is disabled and one after it. Together they may cause a
  // single forced collection.
  PubSubManager::Publish(DropExperience{2});
  PubSubManager::Publish<DisableNpc>();
  PubSubManager::Publish(DropExperience{2});
  EXPECT_FALSE(figure->Owner().IsActive());
  EXPECT_EQ(orbs.Count(), 1);
}

TEST_F(Rooms, AResumedRoomIsEmptyAndLeadsToTheNext) {
  RunFrames(2);
  PlayerLevelManager::CalculateExperienceForWorld();
  GameStateManager::SetCurrentState(GameState::PreGame);
  LocationManager::LoadSavedProgress(19, 0);
  PubSubManager::Publish<LoadSavedRoomEvent>();
  ASSERT_TRUE(RunUntilState(GameState::LevelComplete));
  RunFrames(2);
  EXPECT_EQ(EnemyCount(), 0);
  // Resuming must not count as entering a further room: the index stays 19, and only NextRoom
  // leads to 20.
  EXPECT_EQ(LocationManager::CurrentRoomIndex(), 19);
  NextRoom();
  EXPECT_EQ(LocationManager::CurrentRoomIndex(), 20);
  EXPECT_EQ(EnemyCount(), 1);
}

TEST_F(Rooms, BlocksShadeOnlyTheSidesWithoutANeighbourEvenBeforeAnyPhysicsStep) {
  StartEmptyFight();
  const Object& corner = Put("Rooms/Base/Block", {1, 0, 3});
  const Object& right = Put("Rooms/Base/Block", {2, 0, 3});
  const Object& below = Put("Rooms/Base/Block", {1, 0, 1.75f});
  const Object& left = Put("Rooms/Base/Block", {0, 0, 3});
  // The state changes in the same frame in which the blocks were placed, so the shadows have to be
  // right although no physics step has seen the blocks yet.
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  const auto shadows = [](const Object& block) {
    std::string shown;
    for (const char* name : {"Right Shadow", "Bottom Shadow", "Angle Shadow"}) {
      if (block.Find(name)->IsActive()) shown += name;
    }
    return shown;
  };
  // The corner block has neighbours on its right and below, so it shows nothing. The left one is
  // free only below. The right and the lower one are free on both sides, and there the angle
  // shadow stands in for the other two.
  EXPECT_EQ(shadows(corner), "");
  EXPECT_EQ(shadows(left), "Bottom Shadow");
  EXPECT_EQ(shadows(right), "Angle Shadow");
  EXPECT_EQ(shadows(below), "Angle Shadow");
}

TEST(WaterTiles, EveryArrangementButFourHasItsPicture) {
  using enum WaterSideType;
  const auto name = [](std::initializer_list<WaterSideType> sides) {
    Sides water;
    for (const WaterSideType side : sides) water.Add(side);
    return WaterTileAtlas::NameFor(water);
  };
  EXPECT_EQ(name({}), "single");
  // Only the right side is open, so the name lists the other three as walls. Water at TopRight
  // leaves no trace in it.
  EXPECT_EQ(name({Right, TopRight}), "topLeftDownWall");
  EXPECT_EQ(name({Right, Down, DownRight}), "topLeftWall");
  // Compared with the line above, DownRight is missing between two sides with water, and the name
  // gains a corner there.
  EXPECT_EQ(name({Right, Down}), "topLeftWallDownRightCorner");
  EXPECT_EQ(name({Top, Down, Left, Right}), "topLeftDownRightCorner");
  EXPECT_EQ(name({Top, Down, Left, Right, TopLeft, DownLeft}), "topDownRightCorner");

  std::map<std::string_view, int> uses;
  // Eight neighbours that are water or not give 256 arrangements. Bit n stands for the side with
  // the value n, so 5, which is 101 in binary, adds sides 0 and 2.
  for (int bits = 0; bits < 256; ++bits) {
    Sides water;
    for (int side = 0; side < 8; ++side) {
      if (bits >> side & 1) water.Add(WaterSideType(side));
    }
    ++uses[WaterTileAtlas::NameFor(water)];
  }
  EXPECT_EQ(uses[""], 4);
  // A picture that no arrangement asks for would make this count too small.
  EXPECT_EQ(uses.size(), WaterTileAtlas::kSpriteCount + 1);
}

TEST_F(Rooms, TrapsTakeTheirShareOfTheHerosHealth) {
  struct Case {
    std::string_view path;
    float seconds;
    int hits;
  };
  StartWatching();
  for (const auto& [path, seconds, hits] :
       {Case{"Rooms/Obstacles/Retracting Spikes", 4.5f, 2}, Case{"Rooms/Obstacles/Saw", 1, 4},
        Case{"Rooms/Obstacles/Saw Track", 0.3f, 0}}) {
    // Hits are counted for each trap, so the wounds of the one before must go.
    wounds.clear();
    // A case with 0 hits puts its trap 1 to the side. The saw is not on the hero at first and must
    // arrive after the 0.3 seconds.
    Object& trap = Put(path, {hits == 0 ? -1 : 0, 0, 0});
    WatchFor(seconds);
    EXPECT_THAT(wounds, SizeIs(hits)) << path;
    if (hits == 0) {
      EXPECT_TRUE(WatchUntilHurt(1)) << "the saw comes along its track";
    }
    trap.Destroy();
    WatchFor(0.5f);
  }
}

TEST_F(Rooms, TheTilesOfASawTrackJoinUp) {
  LocationManager::ChangeLocation(2);
  StartRun();
  GoToRoom(21);
  RunFrames(5);
  const Object* track = Scene::Find("Saw Track(Clone)");
  ASSERT_TRUE(track);
  const auto rails = track->GetAllInChildren<engine::SpriteRenderer>();
  EXPECT_EQ(rails[0]->GetSprite()->Path(), "Sprites/saw_track_end");
  EXPECT_EQ(rails[1]->GetSprite()->Path(), "Sprites/saw_track");
  EXPECT_EQ(rails[2]->GetSprite()->Path(), "Sprites/saw_track_end");
  EXPECT_LT(rails[0]->Owner().Forward().z, 0) << "the two ends close opposite ways";
  EXPECT_GT(rails[2]->Owner().Forward().z, 0);
}

TEST_F(Rooms, TheSpikesOfAMapHurtAtOnceAndThenAtEverySecondTry) {
  StartRun();
  GoToRoom(6);
  // With the monsters gone, the wounds counted below come from the spikes alone.
  ClearRoom();
  PubSubManager::Publish(HealPlayerEvent{1, true});
  const Object* spikes = Scene::Find("Spikes(Clone)");
  ASSERT_TRUE(spikes);
  Hero().Owner().SetPosition(spikes->Position());
  WatchFor(1.1f);
  EXPECT_THAT(wounds, SizeIs(3));
}

TEST_F(Rooms, AShotSetsABarrelOffOnce) {
  StartWatching();
  // The dummy gives the hero something to shoot at, and the barrel stands in the line of fire.
  AddDummy({0, 0, 4});
  const Object& barrel = Put("Rooms/Obstacles/Barrel", {0, 0, 1.4f});
  Nudge();
  ASSERT_TRUE(WatchUntilHurt(3));
  // Leaves time for a second blast, which would add a wound to the list below. One blast takes 15
  // percent of the hero's full health.
  WatchFor(2);
  EXPECT_FALSE(barrel.IsActive());
  EXPECT_THAT(wounds, ElementsAre(FloatNear(0.15f * Health().HealthMaxValue(), 1)));
}

TEST_F(Rooms, AFastTurretStopsAtEachQuarterAndFiresUntilTheRoomIsCleared) {
  StartWatching();
  Object& turret = Spawn("{extends: Rooms/Obstacles/Turning Turret, components: {DynamicTurret: {rotateSpeed: 1300}}}");
  turret.SetPosition({0, 0, 3});
  // Raised from its usual value so that a shot that ignored the difficulty would show in the
  // wounds.
  GameDifficultyManager::Instance().DifficultyMultipulier_ATK = 2;
  ASSERT_TRUE(WatchUntilHurt(6));
  EXPECT_TRUE(WatchUntilHurt(6));
  EXPECT_THAT(wounds, Each(140)) << "the damage of the shot's template, at the location's strength";
  GameStateManager::SetCurrentState(GameState::LevelComplete);
  // The turret's component is gone one frame after the room is cleared, while the turret itself
  // remains.
  RunFrames(1);
  EXPECT_FALSE(turret.Get<DynamicTurret>());
}

class FirstRooms : public Rooms {
 protected:
  void BeforeStart() override {
    Rooms::BeforeStart();
    // Stored after the base has made its own preparations, so that this value is the one the game
    // starts with.
    engine::SaveFile::Save("ITP", false);
  }
};

TEST_F(FirstRooms, TheTutorialLeadsIntoARealRunAndItsTextOutlivesTheShells) {
  const engine::Ref<Object> lesson = Scene::Find("Lesson");
  const EventRecorder<GetUltyForTutorialEvent> ultimates;
  RunFrames(10);
  if (!PlayerLevelManager::PlayerController()) StartRun();
  for (int room = 1; room <= 4; ++room) {
    NextRoom();
    EXPECT_TRUE(lesson->IsActiveInHierarchy());
    // Whole division gives 0 for rooms 1 to 3 and 1 for room 4, so the ultimate is granted once,
    // in the last lesson.
    EXPECT_EQ(ultimates.Count(), room / 4);
    EXPECT_FALSE(LocationManager::IsTutorialPassed());
    ClearRoom();
  }
  // The default is false, so true can only come from the stored value.
  EXPECT_TRUE(engine::SaveFile::Load("ITP", false));
  EXPECT_EQ(LocationManager::CurrentRoomIndex(), 0);

  GameStateManager::SetCurrentState(GameState::Menu);
  RunFrames(2);
  StartRun();
  // The text must still exist after the room's shell was replaced, but a real run does not show
  // it.
  ASSERT_TRUE(lesson);
  EXPECT_FALSE(lesson->IsActive());
}

}  // namespace
}  // namespace Scripts
