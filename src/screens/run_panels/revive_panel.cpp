/*
 * Stops time, offers the ways to be revived and keeps the collected items in case the player
 * refuses. Both ways of reviving set time running and end in RaiseHero, but each tells
 * PlayerLevelManager through its own call. Refusing hands the items to LocationLosePanel.
 */
#include "screens/run_panels/revive_panel.h"

#include "core/advertising/pre_rewarded_video_event.h"
#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "core/ui/panel_events.h"
#include "engine/assets/fields.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hero/health/health_events.h"
#include "hero/run/player_level_manager.h"
#include "services/ads/ads_helper.h"

namespace Scripts {

constexpr char kVideoSource[] = "revive";

void RevivePanel::SetPanel(const std::any& subData) {
  engine::Time::SetScale(0);
  PubSubManager::Publish(
      InteractWithPopupEvent{.Choice = "player_action", .Type = "revive", .Source = "action", .State = "success"});
  // Throws std::bad_any_cast if the panel is opened with anything but CollectedItems.
  collectedItems = std::any_cast<CollectedItems>(subData);
  reviveFreeButtonText->SetText(std::to_string(PlayerLevelManager::CollectedRevivesCount()));
  reviveFreeButton->SetActive(PlayerLevelManager::CollectedRevivesCount() > 0);
  UIPanel::SetPanel(subData);
}

void RevivePanel::Revive() {
  PubSubManager::Publish(PreRewardedVideoEvent{kVideoSource});
  // The outcome arrives later in RevivePlayer, so nothing is granted here.
  Brimsel::AdsHelper::Instance().ShowRewardedVideoAd(kVideoSource, {this, &RevivePanel::RevivePlayer});
}

void RevivePanel::ReviveForFree() {
  engine::Time::SetScale(1);
  PlayerLevelManager::OnPlayerReviveForCollected();
  RaiseHero();
}

void RevivePanel::ClosePanel() {
  PubSubManager::Publish<CancelReviveEvent>();
  // This method leaves the time scale alone; LocationLosePanel sets it back to 1 when it closes.
  PubSubManager::Publish(ShowPanelEvent{PanelsType::LocationLosePanel, collectedItems});
  HidePanel();
}

void RevivePanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields.Required("reviveFreeButton", reviveFreeButton);
  fields.Required("reviveFreeButtonText", reviveFreeButtonText);
  fields.Required("reviveRvButton", reviveRvButton);
  fields.Action("Revive", this, &RevivePanel::Revive);
  fields.Action("ReviveForFree", this, &RevivePanel::ReviveForFree);
  fields.Action("ClosePanel", this, &RevivePanel::ClosePanel);
}

void RevivePanel::OnFrame() {
  // Checked every frame, because a video can become available or run out while the panel is open.
  reviveRvButton->SetInteractable(Brimsel::AdsHelper::Instance().IsRewardedVideoAvailable());
}

void RevivePanel::RevivePlayer(bool isSuccess) {
  engine::Time::SetScale(1);
  // Without a completed video, no revive is recorded and the hero is not raised.
  if (!isSuccess) return;
  PlayerLevelManager::OnPlayerRevive();
  RaiseHero();
}

void RevivePanel::RaiseHero() {
  PubSubManager::Publish<ReviveEvent>();
  HidePanel();
}

}  // namespace Scripts
