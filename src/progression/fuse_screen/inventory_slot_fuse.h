/*
 * Draws one cell of the fuse grid and passes its clicks on. The screen sets the marks, the choice
 * and the listener; the cell stores no choice of its own, but reads it back from its icons.
 */
#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/listener.h"
#include "progression/equipment_screen/item_view.h"

namespace Scripts {

/// A cell of the fuse screen's grid, with marks for whether it is worn, has partners, is picked or cannot be.
class InventorySlotFuse : public ItemView {
 public:
  enum class Choice { Free, Picked, DoesNotMatch };

  void SetMarks(bool isWorn, bool hasPartners) {
    isEquipped->SetActive(isWorn);
    notification->SetActive(hasPartners);
  }
  // Free shows neither icon, so a change of choice also clears the one before.
  void SetChoice(Choice choice) {
    isMatchIcon->SetActive(choice == Choice::Picked);
    isDoesNotMatchIcon->SetActive(choice == Choice::DoesNotMatch);
  }

  // A picked cell still reports its click, since that is how a pick is dropped; a cell that does
  // not match stays silent.
  void OnSlotClick() {
    if (!isDoesNotMatchIcon->IsActive()) picked();
  }

  void Describe(engine::Fields& fields) override {
    ItemView::Describe(fields);
    fields.Required("isDoesNotMatchIcon", isDoesNotMatchIcon);
    fields.Required("isMatchIcon", isMatchIcon);
    fields.Required("isEquipped", isEquipped);
    fields.Required("notification", notification);
    fields.Action("OnSlotClick", this, &InventorySlotFuse::OnSlotClick);
  }

  engine::Listener<> picked;

 private:
  engine::Ref<engine::Object> isDoesNotMatchIcon;
  engine::Ref<engine::Object> isMatchIcon;
  engine::Ref<engine::Object> isEquipped;
  engine::Ref<engine::Object> notification;
};

}  // namespace Scripts
