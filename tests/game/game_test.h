#pragma once

#include "app/game_setup.h"
#include "support/engine_test.h"

namespace testing {

/// A test with the game's content and started managers, but no scene.
class RulesTest : public EngineTest {
 protected:
  engine::Setup MakeSetup() override {
    engine::Setup setup = Scripts::GameSetup({});
    setup.scene.clear();
    return setup;
  }
};

/// A test with the whole game, just launched on an empty data folder.
class GameTest : public EngineTest {
 protected:
  engine::Setup MakeSetup() override { return Scripts::GameSetup({}); }
};

}  // namespace testing
