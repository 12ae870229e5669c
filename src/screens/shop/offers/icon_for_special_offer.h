/*
 * Ties a kind of reward to the text of its count, so that SpecialOffer can pick the right icon by
 * its kind, copy it and write the number on the copy.
 */
#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Scripts {

enum class IconTypeForSpecialOffer {
  Stones,
  Coins,
  FreeRevivals,
  ObsidianChestKeys,
  RandomScrolls,
  RandomEpicEquipment
};

/// One kind of reward on a pack's card, with its count.
class IconForSpecialOffer : public engine::Component {
 public:
  IconTypeForSpecialOffer IconType() const { return iconType; }
  void LoadData(std::string text) { count->SetText(std::move(text)); }

  void Describe(engine::Fields& fields) override {
    fields.Required("count", count);
    fields.Required("iconType", iconType);
  }

 private:
  engine::Ref<engine::Text> count;
  // Comes from the asset through Describe; no setter changes it afterwards.
  IconTypeForSpecialOffer iconType{};
};

}  // namespace Scripts
