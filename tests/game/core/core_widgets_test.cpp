/*
 * Plays the core widgets as a user would, with taps, key strokes and drags sent through the
 * playtest driver. The objects are spawned from YAML whose components name each other, so a
 * renamed child breaks the links. Frames or seconds are run between input and check, so that the
 * widgets can react.
 */
#include "core/currency/game_currency_manager.h"
#include "core/input/input_manager.h"
#include "core/ui/floating_text.h"
#include "core/upgrades/upgrade_button.h"
#include "engine/scene/scene.h"
#include "engine/ui/group.h"
#include "engine/ui/widget.h"
#include "game/game_test.h"
#include "playtest/driver.h"

namespace Palvanteer {
namespace {

class CoreWidgets : public testing::RulesTest {
 protected:
  playtest::Driver player;
};

TEST_F(CoreWidgets, AnUpgradeButtonSellsALevelWhileTheCoinsLast) {
  // Registered before the Spawn below, whose button names it as the template of its rows.
  engine::Assets::AddFile("Value.yaml", R"(
components: {InterfaceUpgradeValue: {valueNameText: Name, valueText: Value, valueProgressText: Step}}
children: {Name: {components: {Text: }}, Value: {components: {Text: }}, Step: {components: {Text: }}}
)");
  Spawn(R"(
components:
  Canvas:
  UpgradeButton: {upgradeSettings: Equipment/Item Level Settings/Item Level Settings, upgradeNameText: Title,
                  levelText: Level, priceText: Buy, upgradeValueTemplate: Value, upgradeValuesParent: Rows, upgradeButton: Buy}
children: {Title: {components: {Text: }}, Level: {components: {Text: }}, Rows: , Buy: {components: {Text: , Button: }}}
)");
  GameCurrencyManager::Add(150);
  RunFrames(1);
  player.Tap("Buy");
  // The level costs 100 of the 150 coins. The remaining 50 do not pay for the next, so the button
  // must refuse a tap.
  EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 50);
  // The label counts from 1, while the stored level starts at 0.
  EXPECT_EQ(player.TextOf("Level"), "Level 2");
  EXPECT_EQ(player.TextOf("Rows"), "Bonus | +5 | 5");
  EXPECT_FALSE(player.CanTap("Buy"));
}

TEST_F(CoreWidgets, AFloatingTextStartsOverAndEndsInvisible) {
  engine::Object& object = Spawn("components: {Widget: {size: 100}, Group: , Text: , FloatingText: {uiText: .}}");
  object.Require<FloatingText>().ShowText("first");
  RunSeconds(1);
  EXPECT_GT(object.Require<engine::Widget>().AnchoredPosition().y, 0);
  // The restart must show at once, with no frame in between.
  object.Require<FloatingText>().ShowText("second");
  EXPECT_EQ(object.Require<engine::Widget>().AnchoredPosition().y, 0);
  RunSeconds(1);
  // Two seconds after the first text but one after the second: had the fade not started over, the
  // text would be gone by now.
  EXPECT_EQ(object.Require<engine::Group>().Alpha(), 1);
  RunSeconds(1);
  EXPECT_EQ(object.Require<engine::Group>().Alpha(), 0);
}

TEST_F(CoreWidgets, KeysReachTheirSubscribersAndADragIsAJoystick) {
  std::string heard;
  engine::Assets::AddFile("Empty.yaml", "children: {Thing: {}}");
  engine::Scene::Load("Empty");
  // The last argument ties a subscription to the scene: with true it ends at the reload, with
  // false it stays, so the second stroke adds just its release.
  InputManager::Subscribe(
      KeyEventType::KeyDown, engine::Key::K, [&] { heard += 'v'; }, true);
  InputManager::Subscribe(
      KeyEventType::KeyUp, engine::Key::K, [&] { heard += '^'; }, false);
  player.Stroke(engine::Key::K);
  engine::Scene::Reload();
  RunFrames(1);
  player.Stroke(engine::Key::K);
  EXPECT_EQ(heard, "v^^");

  player.Press({270, 0});
  RunFrames(1);
  // 270 is halfway between the left edge and the centre at 540, hence -0.5.
  EXPECT_EQ(InputManager::GetCenteredHorizontalAxisValue(), -0.5f);
  // The drag goes straight up by 960, half of a height of 1920, which the axes delta gives as 50
  // out of 100.
  player.MoveTo({270, 960});
  RunFrames(1);
  EXPECT_EQ(InputManager::GetJoystickInput(), engine::Vec2(0, 0.2f));
  EXPECT_EQ(InputManager::GetAxesDelta(), engine::Vec2(0, 50));
}

}  // namespace
}  // namespace Palvanteer
