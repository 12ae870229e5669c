#pragma once

#include "engine/math/color.h"
#include "engine/ui/element.h"

namespace engine {

/// An element that draws something in a colour. The pointer passes through it unless it `catchesPointer`.
class Graphic : public Element {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  bool CatchesPointer() const override { return catchesPointer; }
  void SetCatchesPointer(bool catches) { catchesPointer = catches; }

  void Describe(Fields& fields) override;

 private:
  Color color;
  bool catchesPointer = false;
};

}  // namespace engine
