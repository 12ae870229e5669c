/*
 * Draws the ultimate's charge and announces its use, driven by two events. A charge of 1 or more
 * starts Sweep, which calls itself again at the end of each pass, so the light keeps crossing the
 * bar until ParkLight kills its tween. A use empties the bar, parks the light and flashes both
 * halves of the name through a chain of tweens.
 */
#include "screens/hud/ultimate_bar_controller.h"

#include "core/events/pub_sub_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"

namespace Scripts {
namespace {

using engine::Tween;
using engine::Vec3;

constexpr float kShortestSweep = 0.15f;
constexpr float kLongestSweep = 0.35f;
constexpr float kLongestRest = 0.45f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kShakeStrength = 20;
constexpr int kShakeVibrations = 3;
constexpr float kShakeRandomness = 90;

// Grows the holder from nothing, shakes it and shrinks it away, each step started by the end of
// the one before: 0.2 + 0.2 + 0.1, so half a second in all. The callbacks run after this function
// has returned, which is why the lambdas are captured by value; the holder is held by reference
// and must outlive the chain.
void FlashBanner(engine::Object& holder) {
  const auto shrink = [&holder] { Tween::Scale(holder, Vec3(0), kShrinkSeconds); };
  const auto shake = [&holder, shrink] {
    // The offset is written as the whole position, so a holder has to rest at its parent's origin.
    const auto place = [&holder](engine::Vec2 offset) { holder.SetLocalPosition(Vec3(offset, 0)); };
    Tween::Shake(holder, kShakeSeconds, kShakeStrength, kShakeVibrations, kShakeRandomness, place).OnComplete(shrink);
  };
  holder.SetLocalScale(Vec3(0));
  Tween::Scale(holder, Vec3(1), kGrowSeconds).SetEase(engine::Ease::OutBack).OnComplete(shake);
}

}  // namespace

void UltimateBarController::Describe(engine::Fields& fields) {
  fields.Required("ultimateProgressBar", ultimateProgressBar);
  fields.Required("blinkingObject", blinkingObject);
  fields.Required("bulletTextRect", bulletTextRect);
  fields.Required("timeTextRect", timeTextRect);
  fields.Required("leftCornerRoot", leftCornerRoot);
  fields.Required("rightCornerRoot", rightCornerRoot);
  fields.Required("firstNamePart", firstNamePart);
  fields.Required("secondNamePart", secondNamePart);
}

void UltimateBarController::OnCreate() {
  PubSubManager::RegisterListener<UpdatePlayerUltimateProgressEvent>(
      {this, &UltimateBarController::OnPlayerUltimateUpdate}, true);
  PubSubManager::RegisterListener<OnUltimateUseEvent>({this, &UltimateBarController::OnUltimateStart}, true);
  // Hidden by scale until the first use; FlashBanner leaves them at zero again.
  bulletTextRect->SetLocalScale(Vec3(0));
  timeTextRect->SetLocalScale(Vec3(0));
}

void UltimateBarController::OnPlayerUltimateUpdate(const UpdatePlayerUltimateProgressEvent& event) {
  ultimateProgressBar->SetFill(event.CurrentPercentValue);
  if (event.CurrentPercentValue >= 1) return Sweep();
  // A run that ended fully charged would otherwise leave its light sweeping over the next one's empty bar.
  ParkLight();
}

void UltimateBarController::OnUltimateStart(const OnUltimateUseEvent& event) {
  firstNamePart->SetText(event.FirstNamePart);
  secondNamePart->SetText(event.SecondNamePart);
  firstNamePart->SetColor(event.TextColor);
  secondNamePart->SetColor(event.TextColor);
  ultimateProgressBar->SetFill(0);
  ParkLight();
  FlashBanner(*bulletTextRect);
  FlashBanner(*timeTextRect);
}

// Runs one pass from the left corner to the right. Speed and rest are drawn anew each time, so a
// pass takes 0.15 to 0.35 seconds after a pause of up to 0.45.
void UltimateBarController::Sweep() {
  engine::RandomSource& chance = engine::Random::Looks();
  const float seconds = chance.Range(kShortestSweep, kLongestSweep);
  blinkingObject->SetAnchoredPosition(leftCornerRoot->AnchoredPosition());
  Tween::To(*blinkingObject, &engine::Widget::AnchoredPosition, &engine::Widget::SetAnchoredPosition,
            rightCornerRoot->AnchoredPosition(), seconds)
      .SetDelay(chance.Range(0.0f, kLongestRest))
      .OnComplete({this, &UltimateBarController::Sweep});
}

void UltimateBarController::ParkLight() {
  // Ends the loop as well as the movement; a tween left running would carry the light off again.
  Tween::KillAll(*blinkingObject);
  blinkingObject->SetAnchoredPosition(leftCornerRoot->AnchoredPosition());
}

}  // namespace Scripts
