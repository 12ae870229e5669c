/*
 * Plays a shower of coin or gem icons whenever a `CoinOrGemAnimationEvent` arrives. `LoadObjects`
 * makes the image catch the pointer and starts `Burst`, which spawns the icons, lets them rest,
 * sends them to the counter and then releases the pointer. The routine waits for its tweens by
 * time alone, so each pause has to match the length of the movement it covers.
 */
#include "screens/currency/animation_panel.h"

#include "core/audio/audio_manager.h"
#include "core/events/pub_sub_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/fields.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/audio/sound.h"
#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace Scripts {
namespace {

using engine::Random;
using engine::Widget;

constexpr int kFewestIcons = 10;
constexpr int kMostIcons = 19;
constexpr float kShortestHop = 0.05f;
constexpr float kLongestHop = 0.1f;
constexpr int kScatter = 100;
constexpr float kRestSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSoundVolume = 0.5f;

}  // namespace

void AnimationPanel::Describe(engine::Fields& fields) {
  fields.Required("image", image);
  fields.Required("flyingIcon", flyingIcon);
  fields.Required("coin", coin);
  fields.Required("gem", gem);
  fields.Required("positionForCoin", positionForCoin);
  fields.Required("positionForGem", positionForGem);
  fields("coinSound", coinSound);
  fields("gemSound", gemSound);
}

void AnimationPanel::OnCreate() {
  PubSubManager::RegisterListener<CoinOrGemAnimationEvent>({this, &AnimationPanel::LoadObjects}, true);
}

void AnimationPanel::LoadObjects(const CoinOrGemAnimationEvent& event) {
  image->SetCatchesPointer(true);
  StartRoutine(Burst(event.IsCoin));
}

// A burst is only seen, and is skipped in a run: it draws from the looks' chance, or it would change what a
// delivery gives.
engine::Routine AnimationPanel::Burst(bool isCoin) {
  // The upper bound is exclusive, so the `+ 1` is what lets 19 icons come up.
  std::vector<engine::Ref<Widget>> icons(Random::Looks().Range(kFewestIcons, kMostIcons + 1));
  for (engine::Ref<Widget>& icon : icons) {
    icon = engine::Instantiate(*flyingIcon, &image->Owner()).Require<Widget>();
    icon->Owner().Require<engine::Image>().SetSprite(isCoin ? coin : gem);
    const float seconds = Random::Looks().Range(kShortestHop, kLongestHop);
    // The bounds are whole numbers, so each offset is a whole number too, from -100 to 99.
    const engine::Vec2 place{Random::Looks().Range(-kScatter, kScatter), Random::Looks().Range(-kScatter, kScatter)};
    engine::Tween::To(*icon, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition, place, seconds);
    // The next icon appears only when this one has finished its hop. With 10 to 19 hops of 0.05 to
    // 0.1 seconds, the scatter takes between 0.5 and 1.9 seconds.
    co_await engine::Seconds{seconds};
  }
  co_await engine::Seconds{kRestSeconds};

  const engine::Vec2 counter = (isCoin ? positionForCoin : positionForGem)->ScreenPosition();
  AudioManager::PlaySfx(isCoin ? coinSound : gemSound, kSoundVolume);
  for (const engine::Ref<Widget>& icon : icons) {
    engine::Tween::To(*icon, &Widget::ScreenPosition, &Widget::SetScreenPosition, counter, kFlightSeconds);
    // The icon goes away just as its flight ends, so `icons` must not be used after the wait
    // below.
    icon->Owner().DestroyAfter(kFlightSeconds);
  }
  co_await engine::Seconds{kFlightSeconds};
  image->SetCatchesPointer(false);
}

}  // namespace Scripts
