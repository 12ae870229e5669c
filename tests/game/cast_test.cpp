#include "engine/models/model_asset.h"
#include "game/game_test.h"

namespace testing {
namespace {

using Cast = RulesTest;

// Colours are only looked up when the triangles are made, so loading the content does not find a wrong one.
TEST_F(Cast, EveryCharacterBuildsAndIsCheapEnoughToDraw) {
  const std::pair<const char*, std::size_t> triangleBudgets[] = {
      {"Models/Heroes", 3500}, {"Models/Weapons", 800},  {"Models/Monsters", 3000},
      {"Models/Bosses", 9000}, {"Models/Figures", 5000},
  };
  for (const auto& [folder, budget] : triangleBudgets) {
    for (const auto& model : engine::Assets::LoadAll<engine::ModelAsset>(folder)) {
      EXPECT_THAT(model->GetMesh().indices.size() / 3, AllOf(Gt(0u), Le(budget))) << model->Path();
    }
  }
}

}  // namespace
}  // namespace testing
