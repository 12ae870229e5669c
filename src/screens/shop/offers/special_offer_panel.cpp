/*
 * Fills the carousel with one card for each pack still on sale and, after a swipe, glides the
 * scrollbar to the nearest of them. UpdateData rebuilds the whole row, while OnFrame watches the
 * scroll speed and flips isScrolling, which switches the cards' buttons off as long as the row
 * moves. The glide is a routine that is started and stopped by its name.
 */
#include "screens/shop/offers/special_offer_panel.h"

#include <algorithm>
#include <cmath>

#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/storage/save_file.h"
#include "engine/time/time.h"
#include "screens/shop/global_shop_manager.h"
#include "screens/shop/offers/special_offer.h"

namespace Scripts {
namespace {

constexpr float kSwipeSpeed = 0.2f;
// Lies below kSwipeSpeed, so a speed between the two changes nothing: at 0.15 a moving row still
// counts as moving and a resting one as resting.
constexpr float kRestingSpeed = 0.1f;
constexpr float kSnapDelay = 0.2f;
constexpr float kSnapRate = 2;
constexpr float kSnapTolerance = 0.015f;

}  // namespace

void SpecialOfferPanel::Describe(engine::Fields& fields) {
  fields.Required("specialOfferTemplate", specialOfferTemplate);
  fields.Required("root", root);
  fields.Required("scrollbar", scrollbar);
  fields.Required("scrollRect", scrollRect);
  fields.Action("StopIt", this, &SpecialOfferPanel::StopIt);
  fields.Action("StopStopRoutine", this, &SpecialOfferPanel::StopStopRoutine);
}

void SpecialOfferPanel::OnCreate() {
  PubSubManager::RegisterListener<ScrollingPanelEvent>(
      {this, [this](const ScrollingPanelEvent&) { scrollbar->SetValue(0); }}, true);
}

void SpecialOfferPanel::UpdateData() {
  for (const auto& card : specialOffers) card->Owner().Destroy();
  specialOffers.clear();

  const std::vector<bool> bought = GlobalShopManager::PurchasedPackages();
  const int packCount = int(GlobalShopManager::SpecialOfferSettings().chapterPacks.size());
  // The smaller number wins: a saved 3 with 5 packs considers indexes 0 to 2, and a saved 9 still
  // ends at the last pack.
  for (int index = 0; index < std::min(engine::SaveFile::Load("LULL", 1), packCount); ++index) {
    if (bought[index]) continue;
    auto& card = engine::Instantiate(*specialOfferTemplate, root.Get()).Require<SpecialOffer>();
    // The card gets the pack's place in the settings, not its own place in the row, so a bought
    // pack that is skipped doesn't shift those after it.
    card.UpdateData(index);
    specialOffers.emplace_back(card);
  }
  Owner().SetActive(!specialOffers.empty());
}

void SpecialOfferPanel::OnFrame() {
  const float speed = std::abs(scrollRect->Velocity().x);
  if (!isScrolling && speed >= kSwipeSpeed && engine::Input::WasPointerReleased()) {
    StopIt();
    SetScrolling(true);
  }
  if (isScrolling && speed < kRestingSpeed) SetScrolling(false);
}

void SpecialOfferPanel::SetScrolling(bool value) {
  isScrolling = value;
  for (const auto& card : specialOffers) card->OnOffButton(!isScrolling);
}

void SpecialOfferPanel::StopIt() {
  // A glide already under way is ended first, or two would pull the scrollbar towards different
  // targets.
  StopStopRoutine();
  StartRoutine("StopScrolling", StopScrolling());
}

engine::Routine SpecialOfferPanel::StopScrolling() {
  co_await engine::Seconds{kSnapDelay};
  const float gaps = float(specialOffers.size()) - 1;
  // One card or none leaves nothing to settle on, and a single card would make the division below
  // one by zero.
  if (gaps < 1) co_return;
  // The cards rest at even steps from 0 to 1. With 4 cards there are 3 gaps, so a value of 0.4
  // becomes 1.2, rounds to 1 and gives a target of 0.333.
  const float target = std::round(scrollbar->Value() * gaps) / gaps;
  while (std::abs(scrollbar->Value() - target) > kSnapTolerance) {
    // Covers a share of what is left, a fifth in a frame of 0.1 seconds, and the cap of 1 keeps a
    // long frame from overshooting. The steps shrink near the target, hence the tolerance and the
    // exact value set after the loop.
    scrollbar->SetValue(std::lerp(scrollbar->Value(), target, std::min(kSnapRate * engine::Time::Delta(), 1.0f)));
    co_await engine::NextFrame{};
  }
  scrollbar->SetValue(target);
}

}  // namespace Scripts
