/*
 * Reports each problem that asset validation finds as a failure of its own.
 */
#include "game/game_test.h"

namespace testing {
namespace {

using Content = RulesTest;

TEST_F(Content, EveryAssetLoads) {
  for (const std::string& problem : engine::Assets::Validate()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace testing
