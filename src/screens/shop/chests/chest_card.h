#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "engine/ui/text.h"

namespace Scripts {

/// The face of a timed chest in the shop: its free button or its paid one, and how long it is until it is free.
class ChestCard : public engine::Component {
 public:
  void ShowTerms(int keys, float price);
  /// The chest is free once no time is left.
  void ShowWait(engine::TimeSpan timeLeft);
  const std::string& ButtonText() const { return chestButtonText->GetText(); }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> chestButtonText;
  engine::Ref<engine::Object> crystalIcon;
  engine::Ref<engine::Object> keyIcon;
  /// The paid button.
  engine::Ref<engine::Object> rvChestButton;
  /// The free button.
  engine::Ref<engine::Object> adsChestButton;
  engine::Ref<engine::Text> timerText;
};

}  // namespace Scripts
