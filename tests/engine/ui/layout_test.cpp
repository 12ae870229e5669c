/*
 * Spawns small widget trees from YAML and compares the geometry the layout gives them with sums
 * worked out by hand. In screen coordinates y grows upwards, and ScreenPosition is a widget's
 * centre. No frame runs between a change and the reads after it, so the geometry has to be current
 * on demand.
 */
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/text_block.h"

namespace engine {
namespace {

using LayoutTest = testing::InterfaceTest;

TEST_F(LayoutTest, AnchorsAndStretchesAndFitsTheDesignOnASquatScreen) {
  Build(R"(
  Corner: {components: {Widget: {anchor: TopLeft, at: [40, -40], size: 96}}}
  Strip: {components: {Widget: {anchor: Bottom, height: 200, margin: 40}}})");
  EXPECT_EQ(Part("Corner").ScreenRect(), (Rect{{40, 1784}, {136, 1880}}));
  EXPECT_EQ(Part("Strip").ScreenRect(), (Rect{{40, 0}, {1040, 200}}));

  // The scale becomes 1440 / 1920 = 0.75, so the screen is 1080 / 0.75 = 1440 design units wide.
  // Less two margins of 40 that leaves 1360, and the corner's 96 units cover 72 pixels.
  Graphics::SetCanvasSize({1080, 1440});
  EXPECT_EQ(Part("Strip").Size(), Vec2(1360, 200));
  Part("Corner").SetScreenPosition({300, 600});
  EXPECT_EQ(Part("Corner").ScreenRect(), Rect::Around({300, 600}, Vec2(72)));
}

TEST_F(LayoutTest, AColumnGrowsWithItsGridAndClosesGapsAtOnce) {
  Build(R"(
  List:
    components: {Widget: {anchor: Top}, Column: {spacing: 10, padding: 20, fitHeight: true}}
    children:
      Cells:
        components: {Grid: {cell: 500, spacing: 40, align: TopLeft, fitHeight: true}}
        children: {A: {}, B: {}, C: {components: {Widget: {}}}}
      Foot: {components: {Widget: {height: 50}}})");
  // Two cells and their gap fill the 1080 - 2 * 20 = 1040 inside the padding, so three cells need
  // two rows, 500 + 40 + 500 high.
  EXPECT_EQ(Part("List").Size().y, 20 + 1040 + 10 + 50 + 20);
  EXPECT_EQ(Part("C").ScreenPosition(), Vec2(270, 1110));

  canvas->Find("A")->Destroy();
  EXPECT_EQ(Part("C").ScreenPosition(), Vec2(810, 1650));
  EXPECT_EQ(Part("Foot").ScreenPosition().y, 1920 - 20 - 500 - 10 - 25);
}

TEST_F(LayoutTest, TextWrapsKeepsItsColoursAndShrinksToFit) {
  Assets::AddFolder("assets");
  const Font& font = Font::Default();
  // Room for two words but not for the third, which has to wrap or, without wrapping, shrink the
  // font.
  const float width = font.Width("one two", 40) + 2;
  const TextBlock wrapped({"one <color=red>two six</color> a<b", &font, 40, {width, 500}, true});
  ASSERT_EQ(wrapped.Lines().size(), 2u);
  EXPECT_EQ(wrapped.FontSize(), 40);
  const std::vector<TextBlock::Run>& second = wrapped.Lines()[1].runs;
  ASSERT_EQ(second.size(), 2u);
  EXPECT_TRUE(second[0].text == "six" && second[0].color);
  EXPECT_TRUE(second[1].text == " a<b" && !second[1].color);

  const TextBlock shrunk({"one two six", &font, 40, {width, 500}});
  EXPECT_EQ(shrunk.Lines().size(), 1u);
  EXPECT_LE(shrunk.Size().x, width + 1);
}

}  // namespace
}  // namespace engine
