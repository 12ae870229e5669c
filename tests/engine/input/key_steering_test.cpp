/*
 * Feeds key and pointer events to a small interface, with one steering area and one inactive menu,
 * and checks when presses arrive and where the pointer ends up. Each press on the stick adds its
 * time to one list, which the tests read by count or by spacing. The menu's handler fails the test
 * by itself, so a press that lands there shows even where no expectation looks for it.
 */
#include "engine/input/steering_area.h"
#include "engine/time/time.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/pointer_area.h"

namespace engine {
namespace {

class KeySteeringTest : public testing::InterfaceTest {
 protected:
  void SetUp() override {
    InterfaceTest::SetUp();
    Build(R"(
  Stick: {components: {PointerArea: {}, SteeringArea: {reach: 100}}}
  Menu: {active: false, components: {PointerArea: {}}})");
    Part<PointerArea>("Stick").pressed.Add([this] { presses.push_back(Time::SinceStart()); });
    Part<PointerArea>("Stick").released.Add(SteeringArea::NoteReset);
    Part<PointerArea>("Menu").pressed.Add([] { ADD_FAILURE() << "the keys touched a menu"; });
  }

  void SetKey(Key key, bool isDown) { Do({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key}); }

  std::vector<double> presses;
};

TEST_F(KeySteeringTest, HeldArrowsPressAgainAfterAPanelButNeverTwiceQuickly) {
  // Even rounds press and odd ones release, so the key is up after fifteen taps and the next line
  // begins a real hold.
  for (int i = 0; i < 30; ++i) SetKey(Key::Right, i % 2 == 0);
  SetKey(Key::Right, true);
  RunSeconds(0.3f);
  EXPECT_EQ(Input::PointerPosition(), Vec2(640, 960));

  canvas->Find("Menu")->SetActive(true);
  SteeringArea::NoteReset();
  SetKey(Key::Space, true);
  RunSeconds(0.5f);
  EXPECT_FALSE(Input::IsPointerHeld());
  canvas->Find("Menu")->SetActive(false);
  RunFrames(1);
  EXPECT_TRUE(Input::IsPointerHeld());

  for (std::size_t i = 1; i < presses.size(); ++i) EXPECT_GT(presses[i] - presses[i - 1], 0.16);
}

TEST_F(KeySteeringTest, ADoublePressKeepsTheDirectionOfKeysAndOfTheMouse) {
  SetKey(Key::Up, true);
  SetKey(Key::Space, true);
  EXPECT_EQ(presses.size(), 3u);
  // The pointer stands one reach of 100 from the middle at 540, 960: Up gives y 1060, as Right
  // gave x 640 above.
  EXPECT_EQ(Input::PointerPosition(), Vec2(540, 1060));
  SetKey(Key::Up, false);

  Do({Kind::PointerDown, {200, 200}});
  Do({Kind::PointerMove, {150, 200}});
  SetKey(Key::RightButton, true);
  // The list is not cleared between steps, so the counts are totals: three from the keys, three
  // more here, then two more when nothing steers.
  EXPECT_EQ(presses.size(), 6u);
  EXPECT_TRUE(Input::IsPointerHeld());
  EXPECT_EQ(Input::PointerPosition(), Vec2(150, 200));

  Do({Kind::ReleaseAll});
  SetKey(Key::Space, true);
  EXPECT_EQ(presses.size(), 8u);
  EXPECT_FALSE(Input::IsPointerHeld()) << "standing still, the finger lifts again";
}

}  // namespace
}  // namespace engine
