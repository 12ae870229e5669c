#pragma once

#include "engine/assets/template.h"

namespace Scripts {

/// Lets an enemy split into others when it dies.
class DivideEnemy : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void DivideIn();

 private:
  void OnCreate() override;

  engine::Ref<engine::Template> enemyTemplate;
  int divideCount = 2;
};

}  // namespace Scripts
