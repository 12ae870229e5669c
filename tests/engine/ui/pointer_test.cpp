/*
 * Posts pointer, wheel, text and key events to a canvas and checks which button, scroll view or
 * text field answers them. Authored calls in the YAML write words into a Journal component, and
 * the tests read them back through Noted. Do runs a frame after each event, so its effects are
 * there when the next line looks.
 */
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

struct Journal : Component {
  void Note(std::string word) { text += word + " "; }
  void Describe(Fields& fields) override { fields.Action("Note", this, &Journal::Note); }

  std::string text;
};

class PointerTest : public testing::InterfaceTest {
 protected:
  // Build's YAML names Journal, so the type has to be known before a tree is spawned.
  void BeforeStart() override { AddTypes<Journal>(); }
  // Empties the journal as it reads, so each expectation sees just the words since the last one.
  std::string Noted() { return std::exchange(Part<Journal>("Journal").text, {}); }

  const Vec2 kMiddle{540, 960};
};

TEST_F(PointerTest, AClickReachesOnlyTheTopmostLiveButtonAndItsAuthoredCallsComeFirst) {
  Build(R"(
  Journal: {components: {Journal: {}}}
  Under: {components: {Button: {onClick: [Journal.Note(under)]}}}
  Over: {components: {Widget: {size: 200}, Button: {onClick: [Journal.Note(over)]}}}
  Picture: {components: {Image: {}}})");
  Part<Button>("Over").clicked.Add([this] { Part<Journal>("Journal").Note("listener"); });
  Click(kMiddle);
  EXPECT_EQ(Noted(), "over listener ");

  Do({Kind::PointerDown, kMiddle});
  Do({Kind::PointerUp, {10, 10}});
  EXPECT_EQ(Noted(), "") << "released elsewhere";

  // A button that is not interactable still covers the one beneath, so nobody is called; a
  // disabled one lets the click through to Under.
  Part<Button>("Over").SetInteractable(false);
  Click(kMiddle);
  EXPECT_EQ(Noted(), "");
  Part<Button>("Over").SetEnabled(false);
  Click(kMiddle);
  EXPECT_EQ(Noted(), "under ");
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingGlidesOnAndSpringsBackWhileTimeStands) {
  Build(R"(
  Journal: {components: {Journal: {}}}
  View:
    components: {Widget: {size: 600}, ScrollView: {content: Content, onEndDrag: [Journal.Note(dragged)]}}
    children:
      Content: {components: {Widget: {anchor: Top, height: 3000}, Button: {onClick: [Journal.Note(clicked)]}}})");
  Time::SetScale(0);
  ScrollView& view = Part<ScrollView>("View");
  // The view spans y 660 to 1260. This point lies on the content, which hangs down to -1740, but
  // outside the view.
  Click({540, 100});
  EXPECT_EQ(Noted(), "") << "clipped away";

  Do({Kind::PointerDown, kMiddle});
  for (int i = 1; i <= 5; ++i) Do({Kind::PointerMove, kMiddle + Vec2(0, 24 * i)});
  // The scrollable height is 3000 - 600 = 2400, and the drag covered 5 * 24 = 120 of it: 1 - 120 /
  // 2400 = 0.95.
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.95f);
  Do({Kind::PointerUp, kMiddle + Vec2(0, 120)});
  RunSeconds(3);
  EXPECT_EQ(Noted(), "dragged ");
  EXPECT_LT(view.NormalizedPosition().y, 0.85f);

  view.SetVelocity({0, -9000});
  RunSeconds(2);
  EXPECT_EQ(Part("Content").AnchoredPosition(), Vec2(0));
  Do({Kind::Wheel, kMiddle, -2});
  RunSeconds(1);
  EXPECT_NEAR(Part("Content").AnchoredPosition().y, 440, 1);
}

TEST_F(PointerTest, AFieldTakesTheKeyboardAndEditsWholeCharacters) {
  Build("  Field: {components: {Widget: {size: 200}, Text: {}, TextInput: {label: ., maxLength: 4}}}");
  Do({.kind = Kind::Text, .text = "early"});
  Click(kMiddle);
  Do({.kind = Kind::Text, .text = "aéü€x"});
  // The limit of four characters cut off the x. Left puts the caret before the €, and Backspace
  // then removes the whole ü, two bytes in UTF-8.
  for (const Key key : {Key::Left, Key::Backspace}) Do({.kind = Kind::KeyDown, .key = key});
  EXPECT_FALSE(Input::IsKeyHeld(Key::Left));
  Click({10, 10});
  // The field has room for one more character, so unchanged text shows that the click outside took
  // the keyboard away.
  Do({.kind = Kind::Text, .text = "late"});
  EXPECT_EQ(Part<TextInput>("Field").GetText(), "aé€");
}

}  // namespace
}  // namespace engine
