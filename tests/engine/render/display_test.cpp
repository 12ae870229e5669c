#include "engine/render/display.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr const char* kStage = R"(
children:
  Camera: {rotation: [53, 0, 0], components: {Camera: {orthographicSize: 8, backgroundColor: "000000"}}}
  Wall: {components: {Scenery: {source: Wall}}}
  Figure: {active: false, components: {Model: {source: Ball}}}
  Bar: {active: false, components: {SpriteRenderer: {sprite: White, size: [4, 1]}}}
)";

/// Draws for real, with no window. Everything is unlit and of one pure colour, so that a pixel tells what it shows.
class DisplayTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    display.Attach();
    Assets::AddFile("Wall.yaml", "{type: ModelAsset, style: Scenery, shapes: [{box: 1, color: 00FF00, decal: 1}]}");
    Assets::AddFile("Ball.yaml", "{type: ModelAsset, shapes: [{sphere: .5, color: FF0000, decal: 1}]}");
    Assets::AddFile("White.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
                                    <rect width="8" height="8" fill="#fff"/></svg>)");
    stage = Spawn(kStage);
  }

  Object& Part(std::string_view name) { return *stage->Find(name); }

  /// An interface that hides the world behind blue.
  Object& SpawnCover() {
    Assets::AddFile("Cover.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="16">
                                    <rect width="9" height="16" fill="#00f"/></svg>)");
    return Spawn(R"(
components: {Canvas: {}}
children: {Cover: {components: {Image: {sprite: Cover, mode: Stretch}}}})");
  }

  std::uint32_t ColorAt(Vec3 world) {
    const Picture picture = Graphics::Capture();
    const Vec2 share = Camera::Main()->WorldToCanvas(world) / Graphics::CanvasSize();
    const std::uint8_t* pixel = picture.At(int(share.x * picture.width), int((1 - share.y) * picture.height));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  Display display{{.size = {{180, 320}}, .offscreen = true}};
  Ref<Object> stage;
};

TEST_F(DisplayTest, CachedSceneryScrollsAndNoticesChanges) {
  EXPECT_EQ(ColorAt({}), 0x00FF00);
  Part("Camera").SetPosition({2, 0, 7});
  EXPECT_EQ(ColorAt({}), 0x00FF00);
  EXPECT_EQ(ColorAt({2, 0, 7}), 0);

  Part("Wall").SetPosition({2, 0, 7});
  EXPECT_EQ(ColorAt({}), 0);
  EXPECT_EQ(ColorAt({2, 0, 7}), 0x00FF00);
  Part("Wall").SetActive(false);
  EXPECT_EQ(ColorAt({2, 0, 7}), 0);
}

TEST_F(DisplayTest, CachedSceneryHidesWhatStandsBehindItAtEveryQuality) {
  Part("Figure").SetActive(true);
  const Vec3 away = Part("Camera").Forward() * 2.5f;
  for (int level = 0; level <= Graphics::kBestQuality; ++level) {
    Graphics::SetQualityLevel(level);
    Graphics::SetRenderScale(0.1f + level * 0.4f);
    Part("Figure").SetPosition(away);
    EXPECT_EQ(ColorAt({}), 0x00FF00) << level;
    Part("Figure").SetPosition(-away);
    EXPECT_EQ(ColorAt({}), 0xFF0000) << level;
  }
}

/// Behind an interface that hides the world, such as the blink between rooms, the scenery is made ready a band at a
/// time; what shows when the cover goes must be the scenery as it stands then.
TEST_F(DisplayTest, SceneryMadeReadyBehindACoverIsUpToDateWhenItShows) {
  Object& cover = SpawnCover();
  const Vec3 place(2, 0, 7);
  cover.SetActive(false);
  EXPECT_EQ(ColorAt({}), 0x00FF00);
  for (const bool movesAfterwards : {false, true}) {
    cover.SetActive(true);
    Part("Wall").SetPosition(movesAfterwards ? Vec3() : place);
    for (int frame = 0; frame < 8; ++frame) display.Draw();
    EXPECT_EQ(ColorAt({}), 0x0000FF);
    if (movesAfterwards) Part("Wall").SetPosition(place);
    cover.SetActive(false);
    EXPECT_EQ(ColorAt({}), 0) << movesAfterwards;
    EXPECT_EQ(ColorAt(place), 0x00FF00) << movesAfterwards;
    Part("Wall").SetPosition({});
    EXPECT_EQ(ColorAt({}), 0x00FF00) << movesAfterwards;
  }
}

/// A world that was never shown, told to show soon, is made ready and drawn once unseen behind its cover, while the
/// driver is warmed up in the window itself: none of that may show through the cover, and the world then shows whole.
TEST_F(DisplayTest, AWorldThatShowsSoonIsMadeReadyUnseen) {
  Object& cover = SpawnCover();
  const Vec3 place(2, 0, 7);
  Part("Figure").SetActive(true);
  Part("Figure").SetPosition(place);
  Graphics::ExpectWorldSoon();
  for (int frame = 0; frame < 40; ++frame) {
    display.Draw();
    const Picture picture = Graphics::Capture();
    for (const glm::ivec2& corner : {glm::ivec2(0, picture.height - 1), glm::ivec2(picture.width - 1, 0)}) {
      const std::uint8_t* pixel = picture.At(corner.x, corner.y);
      EXPECT_EQ(pixel[0] << 16 | pixel[1] << 8 | pixel[2], 0x0000FF) << frame;
    }
    ASSERT_EQ(ColorAt({}), 0x0000FF) << frame;
  }
  cover.SetActive(false);
  EXPECT_EQ(ColorAt({}), 0x00FF00);
  EXPECT_EQ(ColorAt(place), 0xFF0000);
}

TEST_F(DisplayTest, ABarEmptiesFromTheRight) {
  Part("Wall").SetActive(false);
  Part("Bar").SetActive(true);
  auto& bar = Part("Bar").Require<SpriteRenderer>();
  bar.SetAlphaCutoff(0.25f);
  EXPECT_EQ(ColorAt({0.7f, 0, 0}), 0xFFFFFF);
  EXPECT_EQ(ColorAt({1.3f, 0, 0}), 0);
  bar.SetAlphaCutoff(7);
  EXPECT_EQ(bar.AlphaCutoff(), 1);
  EXPECT_EQ(ColorAt({-1.8f, 0, 0}), 0);
}

TEST_F(DisplayTest, ACaptureSurvivesBeingAPng) {
  const Picture picture = display.Capture();
  Part("Figure").SetPosition({2, 0, 4});
  Part("Figure").SetActive(true);
  const Picture changed = display.Capture();
  ASSERT_TRUE(changed.pixels != picture.pixels);
  EXPECT_TRUE(Picture::Decode(changed.EncodePng()).value().pixels == changed.pixels);
  EXPECT_FALSE(Picture::Decode("not a picture"));
}

/// Pictures are made on workers: what is captured must still show each one whole, and where one fills the screen the
/// world must not show through, in the first frame that has it as in any other.
TEST_F(DisplayTest, ACaptureShowsPicturesMadeOnWorkersAsSoonAsTheyAppear) {
  Assets::AddFile("Backdrop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="16">
                                     <rect width="9" height="16" fill="#00f"/></svg>)");
  Assets::AddFile("Broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect></svg>)");
  Spawn(R"(
components: {Canvas: {}}
children:
  Backdrop: {components: {Image: {sprite: Backdrop, mode: Stretch}}}
  Broken: {components: {Widget: {size: 300}, Image: {sprite: Broken}}})");
  for (int frame = 0; frame < 3; ++frame) {
    display.Draw();
    EXPECT_EQ(ColorAt({}), 0x0000FF) << frame;
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST(WindowTest, ALandscapeWindowIsLetterboxed) {
  const Display display({.size = {{800, 320}}, .offscreen = true});
  EXPECT_EQ(display.CanvasSize(), Vec2(1080, 1920));
  EXPECT_EQ(display.WindowToCanvas({310, 320}), Vec2(0, 0));
  EXPECT_EQ(display.WindowToCanvas({490, 0}), Vec2(1080, 1920));
}

TEST(WindowTest, RefusesNonsenseSizes) {
  EXPECT_EQ(ParseWindowSize("540x960"), glm::ivec2(540, 960));
  for (const char* text : {"", "540", "x960", "540x", "0x0", "-540x960", "540x960x2", "99999x960", "5.4x9.6"}) {
    EXPECT_THROW(ParseWindowSize(text), std::invalid_argument) << text;
  }
}

}  // namespace
}  // namespace engine
