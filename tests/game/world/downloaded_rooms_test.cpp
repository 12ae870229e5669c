/*
 * Launches the first room on configuration rows whose factors are 0, or vanish when multiplied,
 * and checks that its monsters still have health and damage above 0, that the replacement is
 * logged and that the room can be cleared. A test fills rows before it calls Launch, because
 * BeforeStart is where they enter the tables.
 */
#include "framework/global_context.h"
#include "game/run_test.h"
#include "world/enemies/enemy_health_bar.h"
#include "world/enemies/enemy_manager.h"

namespace Scripts {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The first room of the first location, where Cap Hoppers wait, on a configuration with some rows of its own.
class DownloadedRooms : public testing::RunTest {
 protected:
  void BeforeStart() override {
    RunTest::BeforeStart();
    for (const std::string_view row : rows) {
      // The table's name ends at the first colon: "WorldConfig:pk_Id=101;..." gives "WorldConfig",
      // and the row handed on begins at pk_Id.
      const std::string_view table = row.substr(0, row.find(':'));
      Brimsel::GlobalContext::Flight().FlightData().at(std::string(table)).AddData(row.substr(table.size() + 1));
    }
  }

  // These are views, so their text must outlive the launch; the cases below are string literals.
  std::vector<std::string_view> rows;
};

TEST_F(DownloadedRooms, NoDownloadedFactorMakesAMonsterThatCannotDieOrCannotHurt) {
  // In the case with two rows the product is 1e-50, while the smallest positive float is about
  // 1.4e-45.
  const std::vector<std::vector<std::string_view>> cases = {
      {"WorldConfig:pk_Id=101;World=1;Room=1;Waves=101;StatMultiplier=0;"},
      {"DifficultySetting:pk_Id=10;WorldIndex=1;DifficultyType=0;AttackMultipulier=1;HealthMultipulier=0;"},
      {"DifficultySetting:pk_Id=10;WorldIndex=1;DifficultyType=0;AttackMultipulier=0;HealthMultipulier=1;"},
      // Each is above 0, and together they would leave less health than a float holds.
      {"WorldConfig:pk_Id=101;World=1;Room=1;Waves=101;StatMultiplier=1e-25;",
       "DifficultySetting:pk_Id=10;WorldIndex=1;DifficultyType=0;AttackMultipulier=1;HealthMultipulier=1e-25;"},
      {"NewMonsterStats:pk_Id=cap_hopper;Monster_Name=Cap Hopper;BaseAttackDamage=90;BaseContactDamage=85;"
       "InternalMultiplier=0;"},
  };
  for (const auto& configuration : cases) {
    SCOPED_TRACE(configuration.back());
    rows = configuration;
    Launch();
    StartRun();
    GoToRoom(1);
    const std::vector<engine::Object*> monsters = EnemyManager::GetMultipleNearestEnemies({});
    // Without a monster the loop below would check nothing and pass.
    ASSERT_FALSE(monsters.empty());
    for (const engine::Object* monster : monsters) {
      const auto& controller = monster->Require<EnemyController>();
      EXPECT_GT(controller.HealthBar()->CurrentHealthValue(), 0);
      EXPECT_GT(controller.EnemyDamage(), 0);
    }
    EXPECT_THAT(logLines, Contains(HasSubstr("is used instead")));
    ClearRoom();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::LevelComplete);
    // Otherwise the message of this configuration could satisfy the check of the next one.
    logLines.clear();
  }
}

}  // namespace
}  // namespace Scripts
