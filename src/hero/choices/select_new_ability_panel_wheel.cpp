/*
 * Runs the fortune wheel: a free spin for an ability or experience and then, while videos remain,
 * the offer of a spin for gems or coins. Both spins go through `StartSpin`, where `Spin` sets
 * `currentSpeed` and `ApplyRotationEffect` turns the wheel by it; the routine handed to `Spin`
 * starts once the wheel has stopped. The wheel's angle decides the prize, so it has to be read
 * before the wheel is turned back or its segments are dealt anew. The free prize waits in
 * `rewardItem` for `SendReward`, while the video's is granted as soon as its spin ends.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/advertising/pre_rewarded_video_event.h"
#include "core/analytics/interaction_events.h"
#include "core/audio/audio_manager.h"
#include "core/currency/game_currency_manager.h"
#include "core/currency/premium_currency_manager.h"
#include "core/events/pub_sub_manager.h"
#include "core/math/custom_extensions.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hero/abilities/abilities_manager.h"
#include "hero/abilities/ability_events.h"
#include "hero/choices/choice_events.h"
#include "hero/choices/select_new_ability_panel.h"
#include "hero/run/player_level_manager.h"
#include "screens/shop/global_shop_manager.h"
#include "services/ads/ads_helper.h"

namespace Scripts {
namespace {

// Goes into both the event and the ad request, so that the two name the same source.
constexpr char kVideoSource[] = "rv_wheel";
constexpr int kGemPrize = 10;
constexpr float kPauseAfterSpin = 0.5f;
constexpr float kVolume = 0.5f;

// Speeds are in degrees a second.
constexpr float kSlowestSpin = 700;
constexpr float kFastestSpin = 1000;
/// This close to its top speed the wheel begins to slow down.
constexpr float kTopSpeedMargin = 17.7f;
// Easing towards 0 only ever closes a part of the gap, so below this speed the wheel is simply
// stopped.
constexpr float kStoppingSpeed = 20;
constexpr float kResponsiveness = 1.5f;

/// Which of the two filler prizes a segment gets. The lesser one is the rarer, and has the large picture.
bool DrawLesserPrize() { return CustomExtensions::GetRandomIndexByValueAsChance({30, 70}) == 0; }

/// A share of the shop's smallest coin pack, in whole hundreds.
int CoinPrize(bool isLesser) {
  // With a pack of 5000 coins, the lesser prize is about 714, rounded to 700, and the other about
  // 1429, rounded to 1400.
  const float coins = GlobalShopManager::CurrentCoinsCount(0) / (isLesser ? 7.0f : 3.5f);
  return engine::RoundToInt(coins / 100) * 100;
}

void ReportPrize(const char* type, const std::string& reward, const char* source, int value) {
  PubSubManager::Publish(InteractWithPopupEvent{
      .Choice = "button", .Type = type, .Reward = reward, .Source = source, .State = "success", .Value = value});
}

}  // namespace

void SelectNewAbilityPanel::LoadWheel() {
  wheelButton->Owner().SetActive(true);
  rotateObject->SetLocalRotation({});
  ShowVideoOffer(false);
  remainRvForWheelText->Owner().SetActive(false);
  // Has to come before the dealing, which takes both the abilities and the number of their
  // segments from this list.
  selectedAbilities = AbilitiesManager::GetRandomAbilitiesByPackType(SelectAbilityPanelType::WheelOfFortune);
  LoadAbilitiesToWheel();
}

void SelectNewAbilityPanel::LoadAbilitiesToWheel() {
  DealSegments([&](WheelItem& item, int placed) { item.LoadItem(selectedAbilities[placed], nullptr, 0); },
               [&](WheelItem& item) {
                 const bool isLesser = DrawLesserPrize();
                 item.LoadItem(nullptr, isLesser ? largeExperiencePack : smallExperiencePack, isLesser ? 1 : 2);
               });
}

void SelectNewAbilityPanel::LoadRvItemsToWheel() {
  // The abilities have left the wheel, but their number still sets how many segments hold gems.
  DealSegments(
      [&](WheelItem& item, int) { item.LoadCurrencyItem(premiumCurrencyIcon, kGemPrize, WheelBonusType::gem); },
      [&](WheelItem& item) {
        const bool isLesser = DrawLesserPrize();
        item.LoadCurrencyItem(isLesser ? largeCurrencyPack : smallCurrencyPack, CoinPrize(isLesser),
                              WheelBonusType::coin);
      });
}

// `budget` counts the main prizes dealt and the draws that went against one; when it reaches
// `mainCount`, only `mustBeMain` can place another. With 3 abilities on 6 segments and the draws
// main, filler, main, the budget is spent after the third segment. The fourth and fifth get
// fillers, and the sixth is forced to take the last ability.
void SelectNewAbilityPanel::DealSegments(const std::function<void(WheelItem&, int)>& loadMain,
                                         const std::function<void(WheelItem&)>& loadFiller) {
  const int mainCount = int(selectedAbilities.size());
  int segmentsLeft = int(itemsRoot.size());
  int placed = 0;
  int budget = 0;
  for (const auto& item : itemsRoot) {
    item->ResetWheelItem();
    const bool wantsMain = CustomExtensions::GetRandomIndexByValueAsChance({50, 50}) == 0;
    // True when the segments left, this one included, are just enough for the main prizes still to
    // place. `placed` thus stays below `mainCount` at every `loadMain`, which makes it a valid
    // index into the abilities.
    const bool mustBeMain = segmentsLeft-- <= mainCount - placed;
    if (mustBeMain || (wantsMain && budget < mainCount)) {
      loadMain(*item, placed++);
      ++budget;
    } else {
      loadFiller(*item);
      if (!wantsMain) ++budget;
    }
  }
}

void SelectNewAbilityPanel::RotateWheel() { StartSpin(EnableRvWheel()); }

void SelectNewAbilityPanel::StartSpin(engine::Routine afterStop) {
  wheelButton->Owner().SetActive(false);
  AudioManager::PlaySfx(spinSound, kVolume);
  StartRoutine(Spin(std::move(afterStop)));
  // The free spin's is still running when the video's is added, so that one turns twice as fast.
  StartRoutine(ApplyRotationEffect());
}

engine::Routine SelectNewAbilityPanel::Spin(engine::Routine afterStop) {
  const float targetSpeed = engine::Random::Range(kSlowestSpin, kFastestSpin);
  currentSpeed = 0;
  while (targetSpeed - currentSpeed > kTopSpeedMargin) {
    currentSpeed = engine::Lerp(currentSpeed, targetSpeed, kResponsiveness * engine::Time::UnscaledDelta());
    co_await engine::NextFrame{};
  }
  while (currentSpeed > kStoppingSpeed) {
    currentSpeed = engine::Lerp(currentSpeed, 0.0f, kResponsiveness * engine::Time::UnscaledDelta());
    co_await engine::NextFrame{};
  }
  currentSpeed = 0;
  AudioManager::PlaySfx(prizeSound, kVolume);
  StartRoutine(std::move(afterStop));
}

// The loop has no end of its own. Between spins `currentSpeed` is 0, so it leaves the angle as it
// is.
engine::Routine SelectNewAbilityPanel::ApplyRotationEffect() {
  while (true) {
    const float angle = rotateObject->LocalEulerAngles().z + currentSpeed * engine::Time::UnscaledDelta();
    rotateObject->SetLocalEulerAngles({0, 0, angle});
    co_await engine::NextFrame{};
  }
}

const WheelItem& SelectNewAbilityPanel::ItemUnderPointer() const {
  // The order of `itemsRoot` must follow the segments around the wheel, and `at` throws if the
  // list is too short for the index.
  return *itemsRoot.at(WheelItem::SegmentAt(rotateObject->LocalEulerAngles().z));
}

engine::Routine SelectNewAbilityPanel::EnableRvWheel() {
  // Copied before anything else, because `LoadRvItemsToWheel` clears the abilities and the
  // experience from the segments.
  rewardItem = {ItemUnderPointer().AbilitySettings(), ItemUnderPointer().ExperienceCount()};
  co_await engine::RealSeconds{kPauseAfterSpin};
  if (PlayerLevelManager::RemainRvForWheel() <= 0) {
    HidePanel();
    co_return;
  }
  // Safe for the prize only after the copy above, since the angle is what points to it.
  rotateObject->SetLocalRotation({});
  remainRvForWheelText->Owner().SetActive(true);
  ShowVideoOffer(true);
  LoadRvItemsToWheel();
}

// Refreshes the count even when it hides the buttons. The text's own visibility is left to the
// callers, so the count stays on screen during the video's spin.
void SelectNewAbilityPanel::ShowVideoOffer(bool isShown) {
  rvWheelButton->Owner().SetActive(isShown);
  cancelWheelButton->Owner().SetActive(isShown);
  remainRvForWheelText->SetText("Remain " + engine::ToText(PlayerLevelManager::RemainRvForWheel()));
}

void SelectNewAbilityPanel::ShowRv() {
  PubSubManager::Publish(PreRewardedVideoEvent{kVideoSource});
  Brimsel::AdsHelper::Instance().ShowRewardedVideoAd(kVideoSource, {this, &SelectNewAbilityPanel::SpinRvWheel});
}

void SelectNewAbilityPanel::SpinRvWheel(bool isSuccess) {
  // A failed video costs nothing and leaves both buttons up, so the player can try again or
  // cancel.
  if (!isSuccess) return;
  // Lowered before `ShowVideoOffer`, which writes the new count to the screen.
  PlayerLevelManager::SetRemainRvForWheel(PlayerLevelManager::RemainRvForWheel() - 1);
  ShowVideoOffer(false);
  StartSpin(Disable());
}

engine::Routine SelectNewAbilityPanel::Disable() {
  SendRvReward();
  co_await engine::RealSeconds{kPauseAfterSpin};
  engine::Log::Info("Time Was - {}", engine::ToText(wasTime));
  engine::Time::SetScale(wasTime);
  HidePanel();
}

// Reads `rewardItem` and not the wheel, which may be showing the video's prizes by now.
void SelectNewAbilityPanel::SendReward() {
  constexpr char kSource[] = "wheel_of_fortune";
  if (const auto& ability = rewardItem.selectedAbilitySettings) {
    ReportPrize("ability_from_wheel_of_fortune", ability->AbilityEventName(), kSource, 0);
    PubSubManager::Publish(AddAbilityToPlayerEvent{ability});
  } else {
    ReportPrize("currency_from_wheel_of_fortune", "currency", kSource, rewardItem.ExperienceCount);
    PubSubManager::Publish(DropExperience{rewardItem.ExperienceCount});
  }
}

// Reads the segment directly, as nothing has turned the wheel back or dealt it anew since it
// stopped. Coins are added to the session's amount, gems to the premium currency.
void SelectNewAbilityPanel::SendRvReward() const {
  constexpr char kSource[] = "rv_wheel_of_fortune";
  const int amount = ItemUnderPointer().CurrencyValue();
  if (ItemUnderPointer().BonusType() == WheelBonusType::coin) {
    ReportPrize("coins_from_wheel_of_fortune", "currency", kSource, amount);
    GameCurrencyManager::SetSessionCurrencyAmount(GameCurrencyManager::SessionCurrencyAmount() + float(amount));
  } else {
    ReportPrize("gems_from_wheel_of_fortune", "premium_currency", kSource, amount);
    PremiumCurrencyManager::Add(float(amount));
  }
}

}  // namespace Scripts
