#pragma once

#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/game_state/game_state_manager.h"
#include "core/ui/panel_events.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "game/game_test.h"
#include "playtest/driver.h"

namespace testing {

/// The game of a player who has passed the first run, in its menu.
class ScreensTest : public GameTest {
 protected:
  engine::Setup MakeSetup() override {
    engine::Setup setup = GameTest::MakeSetup();
    setup.isDevelopmentBuild = false;
    return setup;
  }
  void BeforeStart() override { engine::SaveFile::Save("ITP", true); }
  void SetUp() override { Restart(); }

  /// Also makes the managers read what a test has stored.
  void Restart() {
    Launch();
    player.Wait(0.5f);
  }
  /// Into the entry room, once it is ready.
  void Play() {
    player.Tap("World/Play");
    player.Wait(1);
  }

  static float Coins() { return Scripts::GameCurrencyManager::CurrencyAmount(); }
  static float Gems() { return Scripts::PremiumCurrencyManager::PremiumCurrencyAmount(); }

  playtest::Driver player;
};

}  // namespace testing
