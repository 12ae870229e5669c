/*
 * Plays an effect on an object spawned from an inline description, compares it with its curves
 * partway through, and checks that the object hides itself at the end. One test does this for a
 * text on an interface widget, the other for a text in the world.
 */
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "screens/effects/damage_text_effect_controller.h"
#include "screens/effects/text_effect_controller.h"
#include "support/engine_test.h"

namespace Scripts {
namespace {

class FloatingTextEffectTest : public testing::EngineTest {
 protected:
  void BeforeStart() override { AddTypes<TextEffectController, DamageTextEffectController>(); }
};

TEST_F(FloatingTextEffectTest, AnInterfaceTextFollowsItsCurvesHidesAndStartsAfresh) {
  engine::Object& object = Spawn(R"(
components:
  Widget: {}
  Text: {}
  TextEffectController: {alphaAnimationCurve: [[0, 1], [1, 0]], sizeAnimationCurve: [[0, 0], [1, 1]], maxSize: 4,
                         animationDuration: 2, moveSpeed: [0, 100], startPosition: [0, 50]})");
  // The second pass reuses the hidden object, so a time or a position kept from the first use
  // would show in the numbers below.
  for (int use = 0; use < 2; ++use) {
    object.SetActive(true);
    object.Require<TextEffectController>().ApplyEffect("+5", engine::kWhite);
    RunSeconds(1);
    // Halfway through its 2 seconds the text stands at 50 + 1 * 100 = 150, with alpha 0.5 and a
    // scale of 0.5 * 4 = 2.
    EXPECT_NEAR(object.Require<engine::Widget>().AnchoredPosition().y, 150, 5);
    EXPECT_NEAR(object.Require<engine::Text>().GetColor().a, 0.5f, 0.05f);
    EXPECT_NEAR(object.LocalScale().x, 2, 0.1f);
    RunSeconds(1.1f);
    EXPECT_FALSE(object.IsActive());
  }
}

TEST_F(FloatingTextEffectTest, AWorldTextShowsItselfNearItsPlaceAndRises) {
  engine::Object& object = Spawn(R"(
active: false
components:
  WorldText: {}
  DamageTextEffectController: {textController: ., alphaAnimationCurve: [[0, 1]], sizeAnimationCurve: [[0, 1]],
                               animationDuration: 1, moveSpeed: [0, 2, 0]})");
  object.Require<DamageTextEffectController>().ApplyEffect("12", engine::kWhite, {3, 1, -4});
  RunSeconds(0.5f);
  EXPECT_TRUE(object.IsActive());
  // Half a second at 2 units a second lifts it from y = 1 to y = 2.
  EXPECT_LT(glm::distance(object.Position(), {3, 2, -4}), 0.25f);
  RunSeconds(0.6f);
  EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace Scripts
