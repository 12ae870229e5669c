#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_events.h"

namespace Scripts {

/// Asks before gems are spent on a coin offer.
class GetCoinsPreviewPanel : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadData(const GetCoinsPreviewPanelLoadDataEvent& data);
  /// With too few gems it only closes.
  void GetCoins();

  engine::Ref<engine::Text> panelNameText;
  engine::Ref<engine::Text> coinsCountText;
  engine::Ref<engine::Text> stonesCountText;
  engine::Ref<engine::Image> coinsImage;
  /// One for each offer.
  std::vector<engine::Ref<engine::Sprite>> sprites;

  GetCoinsPreviewPanelLoadDataEvent offer;
};

}  // namespace Scripts
