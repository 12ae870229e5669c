#pragma once

#include "core/ui/ui_panel.h"

namespace engine {
class Text;
}

namespace Scripts {

/// Offers a little energy for a video, or a full charge for gems.
class EnergyRestorePanel : public UIPanel {
 public:
  void SetPanel(const std::any& subData) override;
  void GetEnergy();
  void PurchaseMaxEnergy();

  void Describe(engine::Fields& fields) override;

 private:
  void GiveEnergy(bool isSuccess);

  float premiumCurrencyPurchasePrice = 0;
  engine::Ref<engine::Text> premiumCurrencyPurchaseText;
};

}  // namespace Scripts
