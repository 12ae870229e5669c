/*
 * Feeds small YAML and XPM texts to the asset store and checks what comes out: object templates,
 * copies, typed assets, map pixels and fault messages. Two local types serve as content, an asset
 * and a component, whose described fields cover numbers, enums, curves, references, lists and
 * calls. They are registered before the engine starts, so the texts can name them. Each test adds
 * its files first, then loads, spawns or validates.
 */
#include "engine/assets/call.h"
#include "engine/assets/fields.h"
#include "engine/assets/map_image.h"
#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace testing {
namespace {

using engine::Assets;
using engine::Object;
using engine::Ref;

// Gold's value is not its position, so a name read by its place in the list would be caught.
enum class Metal { Iron, Gold = 7 };

class Recipe : public engine::Asset {
 public:
  void Describe(engine::Fields& fields) override {
    fields("metal", metal);
    fields("heat", heat);
    fields("next", next);
  }

  Metal metal = Metal::Iron;
  engine::Curve heat;
  Ref<Recipe> next;
};

class Gear : public engine::Component {
 public:
  struct Link {
    void Describe(engine::Fields& fields) { fields.Required("gear", gear); }
    Ref<Gear> gear;
  };

  void Describe(engine::Fields& fields) override {
    fields("teeth", teeth);
    fields("links", links);
    fields("onTurn", onTurn);
    fields("recipe", recipe);
    fields.Action("Cut", this, &Gear::Cut);
  }
  void Cut(int count) { teeth = count; }

  int teeth = 0;
  std::vector<Link> links;
  std::vector<engine::Call> onTurn;
  Ref<Recipe> recipe;
};

class AssetsTest : public EngineTest {
 protected:
  void BeforeStart() override { AddTypes<Recipe, Gear>(); }
};

TEST_F(AssetsTest, TemplatesExtendNestAndTakeParameters) {
  Assets::AddFile("Wheel.yaml", "{with: {size: 5}, components: {Gear: {teeth: $size}}, children: {Pin: , Cap: }}");
  Assets::AddFile("Clock.yaml", "{components: {Gear/a: , Gear/b: }, children: {Hour: {extends: Wheel}}}");
  const Object& clock = Spawn(R"(
    extends: Clock
    with: {minutes: 60}
    order: [Gear/b]
    children:
      Hour/Pin: {tag: Brass}
      Hour/Cap: remove
      Minute: {extends: Wheel, with: {size: $minutes}})");

  // The order list puts Gear/b ahead of Gear/a, so it is the one Get finds first.
  EXPECT_EQ(clock.Get<Gear>()->Label(), "b");
  EXPECT_EQ(clock.Find("Hour")->Get<Gear>()->teeth, 5);
  // Minute passes its parent's minutes on as size, in place of the default 5 that Hour keeps.
  EXPECT_EQ(clock.Find("Minute")->Get<Gear>()->teeth, 60);
  EXPECT_EQ(clock.Find("Hour/Pin")->Tag(), "Brass");
  // The tag given to Hour's pin must not leak into the other wheel made from the same template.
  EXPECT_EQ(clock.Find("Minute/Pin")->Tag(), "");
  EXPECT_EQ(clock.Find("Hour/Cap"), nullptr);
}

TEST_F(AssetsTest, ACopysReferencesAndCallsPointIntoTheCopyAndAssetsAreShared) {
  Assets::AddFile("Cast.yaml", "type: Recipe");
  // The raw string has its own delimiter because the bracket and quote that end the Cut(9) call
  // would close a plain one.
  Object& first = Spawn(R"yaml(
    children:
      Drive: {components: {Gear: {links: [{gear: "Idler:Gear/b"}], onTurn: ["Idler:Cut(9)"], recipe: Cast}}}
      Idler: {components: {Gear/a: , Gear/b: }})yaml");
  const Object& second = engine::Instantiate(first);

  const Gear& drive = second.Find("Drive")->Require<Gear>();
  EXPECT_EQ(drive.links[0].gear, second.Find("Idler")->GetAll<Gear>()[1]);
  EXPECT_EQ(drive.recipe, &Assets::Load<Recipe>("Cast"));
  drive.onTurn[0]();
  // The call reaches the first Gear on the copy's Idler, while the original keeps its 0.
  EXPECT_EQ(second.Find("Idler")->Get<Gear>()->teeth, 9);
  EXPECT_EQ(first.Find("Idler")->Get<Gear>()->teeth, 0);
}

TEST_F(AssetsTest, AFolderListsOneTypeInNameOrder) {
  Assets::AddFile("Forge/Base.yaml", "{type: Recipe, abstract: true, metal: Gold, heat: [[0, 0], [1, 10]]}");
  Assets::AddFile("Forge/Z.yaml", "{extends: Forge/Base, next: Forge/Deep/A}");
  Assets::AddFile("Forge/Deep/A.yaml", "{type: Recipe, next: Forge/Z}");
  Assets::AddFile("Forge/Anvil.yaml", "tag: Anvil");
  Assets::AddFile("Forgery.yaml", "type: Recipe");

  // Left out are the abstract Base, the Anvil, which is no Recipe, and Forgery, which shares the
  // prefix but lies outside the folder. Deep/A sorts before Z.
  const auto recipes = Assets::LoadAll<Recipe>("Forge");
  ASSERT_EQ(recipes.size(), 2u);
  // The two name each other as next, so loading must cope with a cycle.
  EXPECT_EQ(recipes[0]->next, recipes[1]);
  EXPECT_EQ(recipes[1]->next, recipes[0]);
  EXPECT_EQ(recipes[1]->metal, Metal::Gold);
  EXPECT_FLOAT_EQ(recipes[1]->heat.Evaluate(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(recipes[1]->heat.Evaluate(3), 10);
}

/// Six levels of aliases, each of ten of the level below: a million values from a few hundred bytes.
std::string AliasChain() {
  std::string yaml = "tag: &a0 [a, a, a, a, a, a, a, a, a, a]\n";
  for (int level = 1; level < 6; ++level) {
    yaml += fmt::format("l{0}: &a{0} [*a{1}", level, level - 1);
    for (int item = 1; item < 10; ++item) yaml += fmt::format(", *a{}", level - 1);
    yaml += "]\n";
  }
  return yaml;
}

/// A hundred lists, each within the last and each anchored, about a thousand values: each anchor copies them all.
std::string NestedAnchors() {
  std::string yaml = "tag: a\nchildren: ";
  // A hundred levels stay under the depth limit of 128, so the copy limit is what stops it: 100
  // anchors of 1,000 values, plus the inner lists.
  for (int level = 0; level < 100; ++level) yaml += fmt::format("&n{} [", level);
  for (int item = 0; item < 1000; ++item) yaml += "a, ";
  return yaml + std::string(100, ']');
}

TEST_F(AssetsTest, AFaultIsReportedOnceWithFileLineAndField) {
  const std::pair<std::string, const char*> faults[] = {
      {"components:\n  Gear:\n    tooth: 3", "Bad.yaml:3: tooth: unknown field"},
      {"components:\n  Gear: {teeth: many}", "Bad.yaml:2: teeth: expected a whole number"},
      {"components:\n  Cog:", "Bad.yaml:2: Cog: unknown component"},
      {"components:\n  Gear: {links: [{gear: Nobody}]}", "Bad.yaml:2: gear: no object 'Nobody'"},
      {"components:\n  Gear: {links: [{}]}", "Bad.yaml:2: links: the field 'gear' is missing"},
      {"components:\n  Gear: {onTurn: [Spin]}", "Bad.yaml:2: onTurn: nothing in reach"},
      {"components:\n  Gear: {recipe: Bad}", "Bad.yaml:2: recipe: 'Bad' is no Recipe"},
      {"type: Recipe\nmetal: Tin", "Bad.yaml:2: metal: 'Tin' is none of Iron, Gold"},
      {"\nextends: Bad", "Bad.yaml:2: extends: 'Bad' extends itself"},
      {"tag: a\nlayer: Sky", "Bad.yaml:2: layer: there is no layer 'Sky'"},
      {"tag: a\n  b: [", "Bad.yaml:2: "},
      {"tag: a\nchildren:\n  " + std::string(50'000, '['), "Bad.yaml:3: children: nested more than 128 deep"},
      {AliasChain(), "Bad.yaml:5: l4: anchors and aliases copy more than 100000 values"},
      {NestedAnchors(), "Bad.yaml:2: children: anchors and aliases copy more than 100000 values"},
  };
  for (const auto& [yaml, message] : faults) {
    Assets::AddFile("Bad.yaml", yaml);
    // Each text takes the place of the last Bad.yaml and must yield exactly one fault. Matching
    // the start leaves the rest of the message open, as for the YAML syntax fault.
    EXPECT_THAT(Assets::Validate(), ElementsAre(StartsWith(message)));
  }
  EXPECT_THROW(Assets::Load<Recipe>("Missing"), engine::ContentError);
}

TEST_F(AssetsTest, AMapIsReadBottomRowFirst) {
  // The header gives 2 columns, 2 rows, 2 colours and 1 character a pixel.
  Assets::AddFile("Map.xpm", "\"2 2 2 1\",\n\". c None\",\n\"# c #FF0000\",\n\"..\",\n\".#\"};");
  const auto& map = Assets::Load<engine::MapImage>("Map");
  // Row 0 is the last row of the text, so its red second pixel is at (1, 0).
  EXPECT_EQ(map.Pixel(1, 0), engine::kRed);
  EXPECT_EQ(map.Pixel(1, 1), engine::kClear);
}

}  // namespace
}  // namespace testing
