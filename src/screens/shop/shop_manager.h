#pragma once

#include "core/ui/panel_events.h"
#include "core/ui/ui_panel.h"
#include "engine/ui/scroll_view.h"

namespace Scripts {

class Chests;
class Coins;
class EpicChest;
class SpecialOfferPanel;
class Stones;

/// The shop's page: five sections in one scrolling list, brought up to date when it opens and after every sale.
class ShopManager : public UIPanel {
 public:
  static constexpr int kTopPage = 0;
  static constexpr int kGemPacksPage = 1;

  void SetPanel(const std::any& subData) override;

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void UpdateShopData();
  void ScrollingShop(const ScrollingPanelEvent& data);

  engine::Ref<SpecialOfferPanel> specialOfferPanel;
  engine::Ref<Chests> chests;
  engine::Ref<EpicChest> epicChest;
  engine::Ref<Stones> stones;
  engine::Ref<Coins> coins;
  engine::Ref<engine::ScrollView> scrollRect;
};

}  // namespace Scripts
