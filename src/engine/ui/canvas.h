#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Painter;

/// The top of a tree of widgets; it covers the screen, whose size is `Graphics::CanvasSize()`. Children are drawn in
/// their order, the last on top.
///
/// What is below it sees a rectangle of at least `designSize`: on a screen of another shape one side grows. So a panel
/// made for 1080 by 1920 always fits, and finds 1440 by 1920 on a screen of three to four.
class Canvas : public Component {
 public:
  /// The enabled canvases, the lowest first.
  static const std::vector<Canvas*>& All();

  /// Screen units for each of its own.
  float Scale() const;

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// A higher one is drawn over a lower one, and gets the pointer first.
  int order = 0;
  Vec2 designSize{1080, 1920};
};

/// Draws every canvas.
void PaintInterface(Painter& painter);

}  // namespace engine
