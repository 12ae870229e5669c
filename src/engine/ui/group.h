#pragma once

#include "engine/ui/element.h"

namespace engine {

/// Fades its object and everything below it together.
class Group : public Element {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }

  void Describe(Fields& fields) override;
  void Restyle(Look& look) const override { look.alpha *= alpha; }

 private:
  float alpha = 1;
};

}  // namespace engine
