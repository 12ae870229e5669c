#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Scripts {

/// The card of one coin offer.
class Coin : public engine::Component {
 public:
  void UpdateData(float coinCount, const std::string& description, float price);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> coinCountText;
  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Text> priceText;
};

/// The shop's coins for gems. The cards below it show the offers in their order.
class Coins : public engine::Component {
 public:
  void UpdateData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCoinButtonClick(int index);
};

}  // namespace Scripts
