#pragma once

#include "engine/assets/template.h"

namespace Palvanteer {

/// Puts up the interface layout that suits the screen's shape.
class UILoader : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  engine::Ref<engine::Template> wideUi;
  engine::Ref<engine::Template> squareUi;
};

}  // namespace Palvanteer
