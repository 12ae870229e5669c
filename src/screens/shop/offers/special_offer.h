#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/shop/offers/icon_for_special_offer.h"

namespace Scripts {

/// The card of a chapter pack. It only starts the purchase; `DeliverPurchase` hands the pack over.
class SpecialOffer : public engine::Component {
 public:
  void UpdateData(int packIndex);
  void OnOffButton(bool isOn) { button->SetEnabled(isOn); }

  void Describe(engine::Fields& fields) override;

 private:
  void CheckIcon(int count, IconTypeForSpecialOffer type);
  void PlaceIcons(const std::vector<engine::Ref<engine::Object>>& anchors);
  void OnSpecialOfferButtonClick();

  engine::Ref<engine::Text> oldPriceText;
  engine::Ref<engine::Text> newPriceText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Button> button;
  std::vector<engine::Ref<engine::Object>> positionsForTypeX3;
  std::vector<engine::Ref<engine::Object>> positionsForTypeX4;
  /// Inactive originals, one for each kind of reward.
  std::vector<engine::Ref<IconForSpecialOffer>> iconForSpecialOffers;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> picture;
  // The packs take these in turn.
  std::vector<engine::Ref<engine::Sprite>> backgrounds;
  std::vector<engine::Ref<engine::Sprite>> pictures;

  std::vector<engine::Ref<engine::Object>> icons;
  int index = 0;
};

}  // namespace Scripts
