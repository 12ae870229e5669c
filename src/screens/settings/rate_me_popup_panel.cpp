/*
 * Counts and reports each showing of the rating request, then turns the player's answer into a
 * change of schedule in GameSettingsManager. Sending and postponing both restart the cooldown,
 * while refusing turns the request off for good. The number of marks lit is neither stored nor
 * reported.
 */
#include "screens/settings/rate_me_popup_panel.h"

#include "core/analytics/interaction_events.h"
#include "core/events/pub_sub_manager.h"
#include "engine/assets/fields.h"
#include "engine/storage/save_file.h"
#include "engine/ui/image.h"
#include "framework/global_context.h"
#include "progression/progression_analytics.h"
#include "screens/settings/game_settings_manager.h"
#include "screens/settings/outside_link.h"

namespace Scripts {

constexpr char kAttemptsKey[] = "RateMeAttempts";

void RateMePopupPanel::Describe(engine::Fields& fields) {
  UIPanel::Describe(fields);
  fields("stars", stars);
  fields("hearts", hearts);
  fields.Action("LightMarks", this, &RateMePopupPanel::LightMarks);
  fields.Action("OnSendButtonClick", this, &RateMePopupPanel::OnSendButtonClick);
  fields.Action("OnLaterButtonClick", this, &RateMePopupPanel::OnLaterButtonClick);
  fields.Action("OnNeverButtonClick", this, &RateMePopupPanel::OnNeverButtonClick);
}

void RateMePopupPanel::SetPanel(const std::any& subData) {
  UpdatePanel();
  UIPanel::SetPanel(subData);
}

void RateMePopupPanel::UpdatePanel() {
  ReportPopup("location_complete", "rate_me", "world_panel");
  // Raised and saved before the report, so that the event carries this attempt: a stored 2 is
  // reported as 3.
  rateMeAttempts = engine::SaveFile::LoadCount(kAttemptsKey) + 1;
  engine::SaveFile::Save(kAttemptsKey, rateMeAttempts);
  Report("attempt");
  const bool showsHearts = GameSettingsManager::RateMePopupHearts() == 1;
  for (int mark = 0; mark < std::ssize(hearts); ++mark) {
    hearts[mark]->SetActive(showsHearts);
    // Goes by the number of hearts, so there must be at least as many stars; at() throws if there
    // are fewer.
    stars.at(mark)->SetActive(!showsHearts);
  }
}

void RateMePopupPanel::LightMarks(int count) {
  // Both sets are lit alike, so it does not matter which one is showing. A count of 3 enables
  // places 0, 1 and 2 and disables the rest.
  for (const auto* marks : {&stars, &hearts}) {
    for (int place = 0; const auto& mark : *marks) {
      mark->GetAllInChildren<engine::Image>().back()->SetEnabled(place++ < count);
    }
  }
}

void RateMePopupPanel::Report(const char* state) const {
  PubSubManager::Publish(RateUsEvent{.Attempts = rateMeAttempts, .IsRewarded = "false", .State = state});
}

void RateMePopupPanel::OnSendButtonClick() {
  Report("success");
  OpenOutsideLink("The store page", Brimsel::GlobalContext::Environment().CurrentPlatform().storeUrl);
  // Sending does not switch the request off, so it can return after the cooldown.
  GameSettingsManager::UpdateTimeForRateMePopupPanel();
  HidePanel();
}

void RateMePopupPanel::OnLaterButtonClick() {
  Report("fail");
  GameSettingsManager::UpdateTimeForRateMePopupPanel();
  HidePanel();
}

void RateMePopupPanel::OnNeverButtonClick() {
  // No new time stamp is needed, because the flag is tested before the time.
  GameSettingsManager::DeactivateRateMePopupPanel();
  HidePanel();
}

}  // namespace Scripts
