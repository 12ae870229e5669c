#pragma once

#include "core/ui/ui_panel.h"
#include "engine/scene/listener.h"

namespace engine {
class Text;
}

namespace Scripts {

/// Offers to pay a whole price in coins with gems, at twice what the shop asks for so many coins.
class NotEnoughCurrencyPanel : public UIPanel {
 public:
  /// Takes a `NotEnoughCurrencyCount`.
  void SetPanel(const std::any& subData) override;
  void Purchase();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> requiredPremiumCurrency;

  /// In gems: compared with the balance as it is, and rounded when it is shown or paid.
  float calculatedCurrency = 0;
  engine::Listener<int> paymentCallBack;
};

}  // namespace Scripts
