/*
 * Proves that the maps of the tutorial and of the locations can be crossed and won, and that the
 * tables agree with the rooms and the enemy templates. Survey walks a map from the hero's start
 * when it is constructed and answers questions from the cells it reached. ExpectPlayable checks
 * the rules that hold for any map and returns the survey for checks that depend on the type of
 * room. The walk asks the current location about its spikes, so a location has to be selected
 * before its maps are surveyed.
 */
#include <set>

#include "engine/assets/assets.h"
#include "framework/global_context.h"
#include "game/game_test.h"
#include "world/enemies/bosses/boss_behaviour_change.h"
#include "world/enemies/enemy_controller.h"
#include "world/locations/game_difficulty_manager.h"
#include "world/locations/level_environment_settings.h"
#include "world/locations/location_manager.h"
#include "world/locations/location_preset.h"
#include "world/locations/monster_spawn_manager.h"
#include "world/rooms/room_layout.h"

namespace Scripts {
namespace {

using engine::Color;
using engine::MapImage;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::PrintToString;
using testing::RulesTest;
using testing::SizeIs;
using Cell = std::pair<int, int>;

constexpr Color kSpawn = Color::Rgb(0xFF0000);
constexpr Color kBlock = Color::Rgb(0x606060);
constexpr Color kSpikes = Color::Rgb(0xFFFF00);
// The colours a map may contain. TextOf uses the position in this array as the code of a cell,
// from 0 for a clear one to 5.
constexpr std::array kColours{engine::kClear, kSpawn, kBlock, kSpikes, Color::Rgb(0x0080FF), Color::Rgb(0xA06020)};

/// A map as the hero finds it.
class Survey {
 public:
  explicit Survey(const MapImage& map) : map(map), layout(map) {
    Walk(CellAt(layout.HeroStart()));
    for (int y = 0; y < map.Height(); ++y) {
      for (int x = 0; x < map.Width(); ++x) {
        EXPECT_THAT(kColours, Contains(map.Pixel(x, y)));
        if (map.Pixel(x, y) == kSpawn) spawns.emplace_back(x, y);
      }
    }
  }

  bool Reaches(const engine::Vec3& place) const { return reached.contains(CellAt(place)); }
  // The door is in the middle of the last row: with a width of 11 that is x = 5.
  bool ReachesDoor() const { return reached.contains({map.Width() / 2, map.Height() - 1}); }
  /// From a cell that can be reached, along its row or its column.
  bool CanShoot(Cell target) const {
    for (const auto& [dx, dy] : kSteps) {
      // The line starts at the target itself, so a target that can be reached counts at once. Only
      // a block or the edge of the map ends it; the hero can shoot across spikes and other cells
      // he cannot enter.
      for (Cell at = target; Holds(at) && Pixel(at) != kBlock; at = {at.first + dx, at.second + dy}) {
        if (reached.contains(at)) return true;
      }
    }
    return false;
  }

  std::vector<Cell> spawns;

 private:
  static constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

  bool Holds(Cell at) const {
    return at.first >= 0 && at.second >= 0 && at.first < map.Width() && at.second < map.Height();
  }
  Color Pixel(Cell at) const { return map.Pixel(at.first, at.second); }
  Cell CellAt(const engine::Vec3& place) const {
    const engine::Vec3 offset = place - layout.Cell(0, 0);
    // Rounds to the nearest cell, so a place slightly off the middle of a cell still belongs to
    // it. A cell is 1 wide, and its depth is kCellDepth.
    return {std::lround(offset.x), std::lround(offset.z / RoomLayout::kCellDepth)};
  }
  /// Spikes count as a wall unless the theme lets them retract: no room may cost health to cross.
  void Walk(Cell at) {
    // The edge is checked first, because Pixel must not be asked for a cell outside the map.
    if (!Holds(at)) return;
    const bool isFree = Pixel(at) == engine::kClear || Pixel(at) == kSpawn || (Pixel(at) == kSpikes && CanTimeSpikes());
    // insert reports false for a cell that was visited before, and this is what ends the
    // recursion.
    if (!isFree || !reached.insert(at).second) return;
    for (const auto& [dx, dy] : kSteps) Walk({at.first + dx, at.second + dy});
  }
  static bool CanTimeSpikes() {
    const LevelEnvironmentSettings& theme = LocationManager::CurrentLocation().CurrentLocationObject();
    return theme.MapElementByType(MapObjectType::StaticSpikes)->FileName() == "Retracting Spikes";
  }

  // A reference, so the map must outlive the survey.
  const MapImage& map;
  RoomLayout layout;
  std::set<Cell> reached;
};

Survey ExpectPlayable(const MapImage& map) {
  const Survey survey(map);
  EXPECT_EQ(map.Width(), 11);
  EXPECT_TRUE(survey.ReachesDoor());
  for (const Cell& spawn : survey.spawns) EXPECT_TRUE(survey.CanShoot(spawn)) << PrintToString(spawn);
  return survey;
}

// Two maps get the same text when their cells agree row by row. On a width of 11, i = 13 is the
// cell x = 2, y = 1.
std::string TextOf(const MapImage& map) {
  std::string text;
  for (int i = 0; i < map.Width() * map.Height(); ++i) {
    text += char(std::ranges::find(kColours, map.Pixel(i % map.Width(), i / map.Width())) - kColours.begin());
  }
  return text;
}

using Content = RulesTest;

TEST_F(Content, EveryRoomCanBeCrossedAndWon) {
  for (const auto& map : engine::Assets::LoadAll<MapImage>("Rooms/Tutorial")) {
    SCOPED_TRACE(map->Path());
    ExpectPlayable(*map);
  }
  for (int position = 0; position < std::ssize(LocationManager::AllLocations()); ++position) {
    LocationManager::ChangeLocation(position);
    EXPECT_EQ(LocationManager::CurrentLocationIndex(), position + 1);
    // The loop below asks for each of these rooms, so a list of another size ends the test here.
    ASSERT_EQ(LocationManager::CurrentLocation().LocationLevelsList().size(), LocationManager::kLastRoom + 1);
    // Both sets start empty for each location: a map or a boss may return in another location, but
    // not within the same one.
    std::set<std::string> fights;
    std::set<std::string> bosses;
    for (int room = 0; room <= LocationManager::kLastRoom; ++room) {
      // Makes this room the current one, which both CurrentLevelPreset and CurrentRoomType answer
      // for.
      LocationManager::LoadSavedProgress(room, 0);
      const LevelPreset& level = LocationManager::CurrentLevelPreset();
      const MapImage& map = *level.LevelTexture();
      SCOPED_TRACE(map.Path());
      const Survey survey = ExpectPlayable(map);
      const RoomLayout layout(map);
      const RoomType type = LocationManager::CurrentRoomType();
      if (type == RoomType::SimpleLevel) {
        EXPECT_TRUE(fights.insert(TextOf(map)).second) << "used twice";
        EXPECT_THAT(survey.spawns, Not(IsEmpty()));
        EXPECT_THAT(level.AvailableEnemyTemplates(), Not(IsEmpty()));
        // Rooms 9, 19 and so on up to 49 hold the mimic, and the hero must be able to walk to its
        // place.
        EXPECT_TRUE(room % 10 != 9 || survey.Reaches(layout.Mimic()));
      } else if (type == RoomType::BossLevel) {
        EXPECT_THAT(survey.spawns, SizeIs(1));
        const engine::Template& boss = *level.AvailableEnemyTemplates().at(0);
        // The path is inserted only if the template has a boss's behaviour, so this fails for an
        // ordinary monster as well as for a boss used twice.
        EXPECT_TRUE(boss.Root().Get<BossBehaviourChange>() && bosses.insert(boss.Path()).second);
        EXPECT_TRUE(survey.Reaches(layout.Figure()));
      } else {
        EXPECT_THAT(survey.spawns, IsEmpty());
        EXPECT_TRUE(survey.Reaches(layout.Angel()));
      }
    }
  }
}

TEST_F(Content, EveryRowOfTheWorldsTablesResolves) {
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("is skipped"))));
  for (const int world : {1, 2, 3}) {
    EXPECT_THAT(MonsterSpawnManager::LevelMonsterDictionary().at(world), SizeIs(LocationManager::kLastRoom + 1));
  }
  for (const auto& location : LocationManager::AllLocations()) {
    // One entry for normal mode and one for hard mode.
    EXPECT_THAT(GameDifficultyManager::Instance().DifficultySetting().at(location->LocationIndex()), SizeIs(2));
  }

  std::set<std::string> ids;
  for (const auto& enemy : engine::Assets::LoadAll<engine::Template>("Enemies")) {
    // Templates without a controller on their root have no numbers of their own and are passed
    // over.
    if (const auto* controller = enemy->Root().Get<EnemyController>()) ids.insert(controller->EnemyId());
  }
  std::set<std::string> rows;
  for (const auto& row : *Brimsel::GlobalContext::Flight().GetFlightTableData("NewMonsterStats")) rows.insert(row.Key);
  // Equal sets rule out both an enemy without a row and a row that no enemy uses. Templates that
  // share an id need only one row.
  EXPECT_EQ(rows, ids);
}

}  // namespace
}  // namespace Scripts
