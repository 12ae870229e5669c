#pragma once

#include "engine/scene/component.h"
#include "hero/choices/trader_material_settings.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Scripts {

/// One of the trader's two wares. Its object also carries the `Button` that buys it.
class TraderMaterialSlot : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A pack that the player cannot afford has a red price and cannot be clicked.
  void SetMaterialToSlot(engine::Ref<TraderMaterialSettings> materialSettingsData);
  /// A purchase closes the trader.
  void PurchaseScroll();

 private:
  bool CanAfford() const;

  engine::Ref<engine::Image> materialIcon;
  engine::Ref<engine::Text> materialCountText;
  engine::Ref<engine::Text> materialName;
  engine::Ref<engine::Text> gemsCountText;

  engine::Ref<TraderMaterialSettings> materialSettings;
};

}  // namespace Scripts
