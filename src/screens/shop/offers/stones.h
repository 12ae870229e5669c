#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Scripts {

/// The card of one gem pack.
class Stone : public engine::Component {
 public:
  void UpdateData(float stonesCount, const std::string& description, float price);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> stoneCountText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> priceText;
};

/// The shop's gems for money. The cards below it show the packs in their order; `DeliverPurchase` hands the gems over.
class Stones : public engine::Component {
 public:
  void UpdateData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnStoneButtonClick(int index);
};

}  // namespace Scripts
