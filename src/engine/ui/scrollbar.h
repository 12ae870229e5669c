#pragma once

#include "engine/ui/element.h"

namespace engine {

class ScrollView;
class Sprite;

/// Shows, and lets code set, how far a scroll view is scrolled. It draws its handle only when there is more to see.
class Scrollbar : public Element {
 public:
  /// From 0 to 1: 0 is the left end of a horizontal view, and the bottom of a vertical one.
  float Value() const;
  void SetValue(float value);

  void Describe(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect, const Look& look) const override;

 private:
  Ref<ScrollView> view;
  Ref<Sprite> handle;
};

}  // namespace engine
