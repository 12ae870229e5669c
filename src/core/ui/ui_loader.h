#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Palvanteer {

/// Puts up the interface layout that suits the screen's shape.
class UILoader : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnCreate() override;

  // Paths, since a layout is large and only one is ever needed.
  std::string wideUi;
  std::string squareUi;
};

}  // namespace Palvanteer
