#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Scripts {

/// The shop's chest of ten items, which opens for gems only.
class EpicChest : public engine::Component {
 public:
  void UpdateData();

  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnSpecialOfferButtonClick();

  engine::Ref<engine::Text> buttonText;
  float price = 0;
};

}  // namespace Scripts
