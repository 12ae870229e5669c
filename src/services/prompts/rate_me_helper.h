#pragma once

#include "framework/singleton.h"
#include "services/prompts/base_popup.h"

namespace Brimsel {

/// The framework's request for a store rating: a counter of occasions, the rule for when to ask, the prompt and the
/// thanks. A player who has updated the game is asked anew, by thresholds of their own.
class RateMeHelper : public Singleton<RateMeHelper> {
 public:
  /// Gets whether the player went to the store.
  using OnRateMePopupClosedCallback = engine::Listener<bool>;

  int RateMeInitial() const;
  int RateMeInterval() const;
  int RateMeUpdateInitial() const;
  int RateMeUpdateInterval() const;

  int RateMeCounter() const;
  bool HasRated() const;
  bool IsUpdateUser() const;

  void CheckVersionUpgrade();
  void AddRateMeCounter();
  void ResetRateMe();
  bool ShouldShowRateMe() const;

  void ShowRateMe(OnRateMePopupClosedCallback callback) { ShowRateMeWithCustomPopup({}, {}, std::move(callback)); }
  /// A prompt without a template is one of the device's alerts.
  void ShowRateMeWithCustomPopup(const engine::Ref<BasePopup>& rateMeTemplate, engine::Ref<BasePopup> thankYouTemplate,
                                 OnRateMePopupClosedCallback callback);

 private:
  void Initialize() override { CheckVersionUpgrade(); }
  void OnRateMeAccept();
  void OnRateMeCancel() { onPopupCloseCallback(false); }
  engine::Routine ShowThankYou();
  void OnThankYouClose() { onPopupCloseCallback(true); }

  OnRateMePopupClosedCallback onPopupCloseCallback;
  engine::Ref<BasePopup> thankYouTemplateCache;
};

}  // namespace Brimsel
