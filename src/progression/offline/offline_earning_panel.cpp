/*
 * Drives the panel on which offline earnings are watched and collected. The two clock texts are
 * rewritten in every frame, while the slots, the rate and the button change only in the fuller
 * update, which also accrues and stores the earnings. That update runs when the elapsed time
 * reaches a whole minute, when another part of the game publishes the update event, and after a
 * collection. The amounts themselves live in `OfflineEarnings`; the panel keeps only its cells and
 * the flag that spaces the updates.
 */
#include "progression/offline/offline_earning_panel.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/events/pub_sub_manager.h"
#include "core/ui/menu_events.h"
#include "engine/assets/fields.h"
#include "engine/math/numbers.h"
#include "progression/equipment_screen/cell_list.h"
#include "progression/inventory/inventory_events.h"
#include "progression/offline/offline_earnings.h"
#include "progression/progression_analytics.h"
#include "progression/talents/talents_manager.h"
#include "screens/currency/coin_or_gem_animation_event.h"

namespace Scripts {
namespace {

// The hours are not wrapped into days: 3725 seconds give "01:02:05", and 72 hours give "72:00:00".
// Expects no negative number, which the callers ensure by clamping.
std::string ClockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void OfflineEarningPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("inventorySlotTemplate", inventorySlotTemplate);
  fields.Required("inventorySlotsRoot", inventorySlotsRoot);
  fields.Required("totalPlaytimeText", totalPlaytimeText);
  fields.Required("getButton", getButton);
  fields.Required("coinsPerMinuteText", coinsPerMinuteText);
  fields.Required("timerToGet", timerToGet);
  fields.Required("timerToGetText", timerToGetText);
  fields.Required("emptyNote", emptyNote);
  fields.Action("GetBonus", this, &OfflineEarningPanel::GetBonus);
}

void OfflineEarningPanel::OnCreate() {
  PubSubManager::RegisterListener<UpdateOfflineEarningPanelEvent>({this, &OfflineEarningPanel::UpdatePanel}, true);
  OfflineEarnings::Begin();
}

void OfflineEarningPanel::SetPanel(const std::any& subData) {
  UIPanel::SetPanel(subData);
  ShowTimes();
  ReportPopup("click_on_offline_reward", "offline_reward", "world_panel");
}

void OfflineEarningPanel::OnFrame() {
  ShowTimes();
  // The seconds part is 0 for a whole second, thus for many frames in a row; the flag lets only
  // the first of them start the routine.
  if (canCheckTime && OfflineEarnings::Elapsed().Seconds() == 0) StartRoutine(RefreshOnTheMinute());
}

engine::Routine OfflineEarningPanel::RefreshOnTheMinute() {
  // Closes the gate before any other work, and opens it again only after the second in which the
  // seconds part reads 0 has been waited out.
  canCheckTime = false;
  UpdatePanel();
  PubSubManager::Publish<CheckNotificationForOfflineRewardEvent>();
  co_await engine::Seconds{1};
  canCheckTime = true;
}

void OfflineEarningPanel::ShowTimes() {
  // A clock set back would give a negative time, shown as 0; beyond the longest time that earns
  // anything, the display stands still.
  const auto elapsed =
      std::clamp(OfflineEarnings::Elapsed(), {}, engine::TimeSpan::FromHours(OfflineEarnings::kLongestHours));
  totalPlaytimeText->SetText("Total Playtime " + ClockText(int(elapsed.TotalSeconds())));
  timerToGetText->SetText(ClockText(std::max(OfflineEarnings::SecondsToWait(), 0)));
}

void OfflineEarningPanel::UpdatePanel() {
  // The talent's value is the same rate by which `Accrue` multiplies the new minutes.
  coinsPerMinuteText->SetText("+" + engine::ToText(TalentsManager::ValueOf(TalentType::Luck)) + "/m");
  getButton->SetActive(OfflineEarnings::IsReady());
  timerToGet->SetActive(!OfflineEarnings::IsReady());

  const OfflineEarnings::Counts counts = OfflineEarnings::Accrue();
  const auto kinds = std::ranges::count_if(counts, [](int count) { return count > 0; });
  ResizeCells(inventorySlots, kinds, *inventorySlotTemplate, *inventorySlotsRoot);
  // `kind` runs over all the counts while `cell` advances only for those above 0, so the filled
  // cells stay adjacent. Counts of 5, 0, 2, 0 put kind 0 in cell 0 and kind 2 in cell 1.
  for (int kind = 0, cell = 0; kind < std::ssize(counts); ++kind) {
    if (counts[kind] > 0) inventorySlots[cell++]->SetDataToSlotForOfflineEarningPanel(kind, counts[kind]);
  }
  emptyNote->SetActive(kinds == 0);
}

void OfflineEarningPanel::GetBonus() {
  OfflineEarnings::Collect();
  // Must follow the collection: it then reads the restarted clock and the cleared counts, which
  // empties the slots and brings the waiting timer back.
  UpdatePanel();
  PubSubManager::Publish<UpdateInventory>();
  PubSubManager::Publish<CheckNotificationForOfflineRewardEvent>();
  PubSubManager::Publish(CoinOrGemAnimationEvent{.IsCoin = true});
}

}  // namespace Scripts
