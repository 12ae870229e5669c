#pragma once

#include <optional>
#include <vector>

#include "core/ui/ui_panel.h"
#include "progression/items/item_review_data.h"
#include "screens/hud/collected_items.h"

namespace engine {
class Image;
class Template;
class Text;
}  // namespace engine

namespace Scripts {

class InventorySlot;

/// The results of a run, lost or won. Opening it banks what the run collected and unlocks the next location after a
/// win; the account's experience follows a moment later, so that its bar is seen to grow.
class LocationLosePanel : public UIPanel {
 public:
  /// Takes the run's `CollectedItems`.
  void SetPanel(const std::any& subData) override;
  /// Ends the run.
  void ClosePanel();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void ShowRoom(bool isCleared);
  void ShowGameLevel();
  InventorySlot& AddCell(const engine::Template& cellTemplate);
  void ShowItem(const ItemReviewData& item);
  void ReportRun() const;
  void Bank() const;
  engine::Routine GrantExperienceSoon();
  void GrantExperience();

  engine::Ref<engine::Text> panelNameText;
  engine::Ref<engine::Text> currentRoomIndexText;
  engine::Ref<engine::Text> currentLocationIndexText;
  engine::Ref<engine::Text> currentGameLevelText;
  engine::Ref<engine::Image> currentGameLevelProgressImage;
  engine::Ref<engine::Object> collectedItemsRoot;
  engine::Ref<engine::Template> itemCell;
  engine::Ref<engine::Template> countCell;
  /// Shown in place of the cells when there are none.
  engine::Ref<engine::Object> emptyNote;

  CollectedItems collectedItems;
  std::vector<engine::Ref<InventorySlot>> loadedItems;
  std::optional<float> experienceDue;
};

}  // namespace Scripts
