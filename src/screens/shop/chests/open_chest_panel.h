#pragma once

#include <vector>

#include "core/ui/ui_panel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progression/equipment_screen/item_view.h"
#include "screens/shop/chests/chest_events.h"

namespace Scripts {

/// Shows the item that came out of a timed chest, and offers the same chest again.
class OpenChestPanel : public UIPanel {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void LoadData(const LoadOpenChestPanelEvent& data);
  void ShowItem(const ItemReviewData& item);
  void OpenAgain();

  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Text> itemRarityText;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<engine::Object> crystalIconChest;
  engine::Ref<engine::Object> keyForChest1Icon;
  engine::Ref<engine::Object> keyForChest2Icon;
  /// The paid button.
  engine::Ref<engine::Object> rvChestButton;
  /// The free button.
  engine::Ref<engine::Object> adsChestButton;
  engine::Ref<ItemView> itemAfterOpenChest;
  engine::Ref<engine::Image> chestImage;
  /// One for each timed chest.
  std::vector<engine::Ref<engine::Sprite>> chestSprites;
  /// Takes the colour of the item's rarity.
  engine::Ref<engine::Image> rays;

  TimedChest chestIndex{};
  bool isRewardedAdAvailable = false;
};

}  // namespace Scripts
